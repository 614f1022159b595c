#!/usr/bin/env python3
"""Names on the phone's join screen in real headless Chromium: a name is counted as the page
shows it (an emoji with its skin tone is one character), so one of exactly 20 is typed whole and
seated, one of 21 is refused on the page, and a name nobody can see is refused by the room with
its reason on the join screen."""
import sys
import tempfile

from browser_test import Host, browser, until
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

THUMB = "\U0001F44D\U0001F3FD"  # thumbs up, medium skin tone: one character


def type_name(driver, name):
    box = driver.find_element(By.ID, "name")
    box.clear()
    box.click()
    # As a phone's keyboard types it (ChromeDriver's keys stop at the first plane).
    driver.execute_cdp_cmd("Input.insertText", {"text": name})


def join_message(driver):
    return driver.find_element(By.ID, "joinMessage").text


def main(program):
    host = Host(program)
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    driver = browser(f"{profiles.name}/p0")
    try:
        driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
        WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
        rows = (
            ("ab" + THUMB * 19, "Der Name darf höchstens 20 Zeichen lang sein."),
            ("\u3164", "Der Name braucht mindestens einen sichtbaren Buchstaben oder eine Ziffer."),
            ("Zo\u202ee", "Der Name darf keine Zeichen enthalten, die die Schreibrichtung umstellen."),
        )
        for name, told in rows:
            type_name(driver, name)
            assert driver.find_element(By.ID, "name").get_attribute("value") == name, "typed whole"
            driver.find_element(By.ID, "joinButton").click()
            until(lambda: join_message(driver) == told, f"{name!r}: {join_message(driver)!r}, not {told!r}")
            assert host.players()["players"] == [], host.players()
            WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_enabled())
        twenty = "a" + THUMB * 19
        type_name(driver, twenty)
        driver.find_element(By.ID, "joinButton").click()
        until(lambda: len(host.players()["players"]) == 1, "seated")
        assert host.players()["players"][0]["name"] == twenty, host.players()
        print("ok")
        return 0
    finally:
        driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
