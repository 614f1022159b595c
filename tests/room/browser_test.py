#!/usr/bin/env python3
"""The phone's page in real headless Chromium: three browsers join a room of the test host,
answer, and one reloads in the middle of a round and keeps its seat and its points."""
import json
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=400,800"]


class Host:
    def __init__(self, program, args=()):
        self.process = subprocess.Popen([program, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        address, port, code = self.process.stdout.readline().split()
        self.port, self.code = int(port), code

    def say(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def players(self):
        return json.loads(self.say("players"))


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in FLAGS + ["--user-data-dir=" + profile]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_text(driver, element_id, text):
    WebDriverWait(driver, 15).until(
        lambda d: d.find_element(By.ID, element_id).is_displayed() and text in d.find_element(By.ID, element_id).text,
        f"{element_id} never showed {text!r}")


def until(predicate, what):
    deadline = time.time() + 15
    while time.time() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise AssertionError(what)


def tap(driver, text):
    for button in driver.find_elements(By.CSS_SELECTOR, "button.answer"):
        if button.text == text:
            button.click()
            return
    raise AssertionError(f"no answer {text!r}")


def main(program):
    host = Host(program)
    drivers = []
    profiles_dir = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    profiles = profiles_dir.name
    try:
        if True:
            for i in range(3):
                drivers.append(browser(f"{profiles}/p{i}"))
            anna, ben, cem = drivers
            base = f"http://127.0.0.1:{host.port}/"
            anna.get(base + "?code=" + host.code)
            cem.get(base + "?code=" + host.code)
            ben.get(base)  # typed without the code: the page asks for it
            for driver, name in ((anna, "Anna"), (ben, "Ben"), (cem, "Cem")):
                WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
                driver.find_element(By.ID, "name").send_keys(name)
            assert ben.find_element(By.ID, "code").is_displayed(), "no field for the code"
            assert not anna.find_element(By.ID, "code").is_displayed()
            ben.find_element(By.ID, "code").send_keys(host.code)
            for driver in drivers:
                driver.find_element(By.XPATH, "//button[text()='Mitspielen']").click()
                wait_text(driver, "waitText", "Gleich geht's los")
            until(lambda: len(host.players()["players"]) == 3, "three players")
            seats = {p["name"]: p["id"] for p in host.players()["players"]}

            assert host.say("start") == "ok"
            for driver in drivers:
                wait_text(driver, "question", "Frage 1")
            # A small phone upright and a phone held sideways: the question, its answers and the
            # jokers on one screen, without scrolling.
            for width, height in ((360, 640), (844, 340)):
                anna.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                     {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
                fits = anna.execute_script("return document.documentElement.scrollHeight <= window.innerHeight")
                assert fits, f"the round scrolls at {width} x {height}"
            anna.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
            host.say("tick 10")
            tap(anna, "Richtig 1")
            tap(ben, "Falsch 1 b")
            tap(cem, "Richtig 1")
            wait_text(anna, "verdictTitle", "Richtig")
            wait_text(ben, "verdictTitle", "Falsch")
            wait_text(anna, "won", "+59 Punkte")

            host.say("next")
            wait_text(cem, "question", "Frage 2")
            host.say("tick 5")
            cem.refresh()  # in the middle of the round
            wait_text(cem, "question", "Frage 2")
            tap(cem, "Richtig 2")
            tap(anna, "Falsch 2 c")
            tap(ben, "Richtig 2")
            wait_text(cem, "standing", "Platz 1 von 3")
            state = host.players()
            after = {p["name"]: (p["id"], p["points"], p["connected"]) for p in state["players"]}
            assert len(after) == 3, after
            assert after["Cem"] == (seats["Cem"], 590 + 595, True), after
            assert after["Anna"][1] == 590 and after["Ben"][1] == 595, after
            wait_text(cem, "standing", "118,5 Punkte")
            # Names and texts are text: no markup arrived as markup.
            assert anna.find_element(By.ID, "question").get_attribute("innerHTML") == "Frage 2"
            # The same tab opens the address of another room (the next lesson's): it asks for a
            # name there, and does not take back its seat in this one.
            ben.get(base + "?code=XYZ234")
            WebDriverWait(ben, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
            assert ben.find_element(By.ID, "joinMessage").text == "", ben.find_element(By.ID, "joinMessage").text
            assert not ben.find_element(By.ID, "question").is_displayed()
        print("ok")
        return 0
    finally:
        for driver in drivers:
            driver.quit()
        host.say("close")
        host.process.wait(timeout=10)
        profiles_dir.cleanup()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
