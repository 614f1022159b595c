#!/usr/bin/env python3
"""A Schätzfrage and a Wahr/Falsch question on the phone's page in three real headless Chromium
browsers: numbers typed with a German comma, with a dot and with the unit, nonsense refused with
its reason and typed again; the verdict's right number and guess; then two answers and no joker."""
import subprocess
import sys
import tempfile

from browser_test import Host, browser, until, wait_text
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


class KindsHost(Host):
    def __init__(self, program):  # the host's rounds of kindrounds.h
        self.process = subprocess.Popen([program, "--kinds"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        address, port, code = self.process.stdout.readline().split()
        self.port, self.code = int(port), code


def type_guess(driver, typed):
    WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "guess").is_displayed()
                                    and d.find_element(By.ID, "guess").is_enabled(), "no number field")
    box = driver.find_element(By.ID, "guess")
    box.clear()
    box.send_keys(typed + Keys.ENTER)


def guesses(host):
    return {p["name"]: p["guess"] for p in host.players()["players"]}


def main(program):
    host = KindsHost(program)
    drivers = []
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    try:
        for i in range(3):
            drivers.append(browser(f"{profiles.name}/p{i}"))
        anna, ben, cem = drivers
        for driver, name in ((anna, "Anna"), (ben, "Ben"), (cem, "Cem")):
            driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
            WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
            driver.find_element(By.ID, "name").send_keys(name)
            driver.find_element(By.ID, "joinButton").click()
            wait_text(driver, "waitText", "Gleich geht's los")
        assert host.say("start") == "ok"
        for driver in drivers:
            wait_text(driver, "question", "Wie hoch ist der Turm?")
            wait_text(driver, "guessLabel", "Deine Schätzung in Meter")
            assert not driver.find_element(By.CSS_SELECTOR, ".answers").is_displayed(), "answers beside the number field"
            assert not driver.find_element(By.ID, "joker0").is_displayed(), "a joker on a Schätzfrage"
        assert anna.find_element(By.ID, "guessUnit").text == "Meter"

        type_guess(anna, "zweihundert")
        wait_text(anna, "roundMessage", "„zweihundert“ ist keine Zahl.")
        type_guess(cem, "1.000 m")  # a unit that is not the question's
        wait_text(cem, "roundMessage", "„1.000 m“ ist keine Zahl.")
        assert guesses(host) == {"Anna": None, "Ben": None, "Cem": None}, guesses(host)
        type_guess(anna, "215,5")
        wait_text(anna, "roundMessage", "Deine Schätzung: 215,5 Meter")
        assert not anna.find_element(By.ID, "guess").is_enabled(), "a second guess could be typed"
        anna.save_screenshot("/tmp/kolibrix-phone-guess.png")
        type_guess(ben, "260.5 Meter")
        type_guess(cem, "1.000")
        for driver in drivers:
            wait_text(driver, "verdictTitle", "")
        assert guesses(host) == {"Anna": 215.5, "Ben": 260.5, "Cem": 1000}, guesses(host)
        wait_text(anna, "rightAnswer", "Richtig ist: 200 Meter · Deine Schätzung: 215,5 Meter")
        wait_text(anna, "won", "+60 Punkte")
        wait_text(ben, "won", "+47,9 Punkte")  # 60,5 off, 40,5 beyond the tolerance: 0,7975 of 60
        wait_text(cem, "won", "+0 Punkte")
        points = {p["name"]: p["points"] for p in host.players()["players"]}
        assert points == {"Anna": 600, "Ben": 479, "Cem": 0}, points

        host.say("next")
        wait_text(anna, "question", "Der Turm ist aus Holz.")
        shown = [b.text for b in anna.find_elements(By.CSS_SELECTOR, "button.answer") if b.is_displayed()]
        assert shown == ["Wahr", "Falsch"], shown
        assert not anna.find_element(By.ID, "joker0").is_displayed(), "a joker on Wahr/Falsch"
        assert not anna.find_element(By.ID, "guessForm").is_displayed()
        anna.find_element(By.ID, "slot1").click()
        until(lambda: "chosen" in anna.find_element(By.ID, "slot1").get_attribute("class"), "Falsch shown as given")
        until(lambda: host.players()["answered"] == 1, "Falsch taken")
        print("ok")
        return 0
    finally:
        for driver in drivers:
            driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
