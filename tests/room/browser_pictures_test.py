#!/usr/bin/env python3
"""A round's picture on the phones in real headless Chromium: three browsers join a room whose
first round has a picture and the phones show pictures; each shows it whole, at its own size
within the phone's width, with its words as the picture's text; the next round has none.
With KOLIBRIX_SHOTS set to a folder, each phone's screen is saved there to be looked at."""
import os
import struct
import sys
import tempfile
import zlib

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser_test import Host, browser, wait_text, until


def png(width, height):
    """The upper half orange, the lower blue, made byte by byte."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + (bytes((0xF0, 0xA0, 0x20)) if y < height // 2 else bytes((0x20, 0x60, 0xC0))) * width
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "bild.png")
        with open(picture, "wb") as f:
            f.write(png(600, 400))
        host = Host(sys.argv[1], ["--bild", picture])
        phones = []
        try:
            for name in ["Anna", "Ben", "Cem"]:
                driver = browser(os.path.join(folder, name))
                phones.append(driver)
                driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
                WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
                driver.find_element(By.ID, "name").send_keys(name)
                driver.find_element(By.XPATH, "//button[text()='Mitspielen']").click()
                wait_text(driver, "waitText", "Gleich geht's los")
            assert host.say("start") == "ok"
            for name, driver in zip(["Anna", "Ben", "Cem"], phones):
                wait_text(driver, "question", "Frage 1")
                image = driver.find_element(By.ID, "picture")
                until(lambda: image.is_displayed() and driver.execute_script(
                    "return arguments[0].complete && arguments[0].naturalWidth", image) == 600, f"{name}: no picture")
                assert image.get_attribute("alt") == "Oben orange, unten blau", image.get_attribute("alt")
                assert driver.execute_script("return arguments[0].naturalHeight", image) == 400
                shown = driver.execute_script("return arguments[0].getBoundingClientRect().width", image)
                page = driver.execute_script("return document.documentElement.clientWidth")
                assert 0 < shown <= page, (shown, page)
                # A small phone upright: the picture, the question and its answers without scrolling.
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                       {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True})
                if os.environ.get("KOLIBRIX_SHOTS"):
                    driver.save_screenshot(os.path.join(os.environ["KOLIBRIX_SHOTS"], f"phone-{name}.png"))
                overflow = driver.execute_script("return document.documentElement.scrollHeight - window.innerHeight")
                assert overflow <= 0, (name, overflow)
            assert host.say("tick 300") == "ok"  # the round's time is up
            assert host.say("next") == "ok"
            for driver in phones:
                wait_text(driver, "question", "Frage 2")
                until(lambda: not driver.find_element(By.ID, "picture").is_displayed(), "round 2 shows a picture")
        finally:
            for driver in phones:
                driver.quit()
            host.say("close")
    print("ok")


if __name__ == "__main__":
    main()
