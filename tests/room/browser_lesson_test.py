#!/usr/bin/env python3
"""A lesson on the phone's page in real headless Chromium: a phone with Mehr Zeit counts down its
own, longer time while the class's has run out, and in a round "Ohne Uhr" no phone shows a
countdown and the round goes on until the teacher ends it."""
import sys
import tempfile

from browser_test import Host, browser, tap, until, wait_text
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def join(driver, base, code, name):
    driver.get(f"{base}?code={code}")
    WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
    driver.find_element(By.ID, "name").send_keys(name)
    driver.find_element(By.ID, "joinButton").click()
    wait_text(driver, "waitText", "Gleich geht's los")


def main(program):
    drivers = []
    profiles_dir = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    profiles = profiles_dir.name
    host = Host(program)
    try:
        for i in range(2):
            drivers.append(browser(f"{profiles}/p{i}"))
        anna, ben = drivers
        base = f"http://127.0.0.1:{host.port}/"
        join(anna, base, host.code, "Anna")
        join(ben, base, host.code, "Ben")
        until(lambda: len(host.players()["players"]) == 2, "two players")
        seats = {p["name"]: p["id"] for p in host.players()["players"]}
        assert host.say(f"owntime {seats['Ben']} 20") == "ok"
        assert host.say("start") == "ok"
        wait_text(anna, "timeLeft", "Noch 30 Sekunden")
        wait_text(ben, "timeLeft", "Noch 60 Sekunden")
        tap(anna, "Richtig 1")
        host.say("tick 310")  # the class's 30 s are over; Ben has 29 s left
        until(lambda: host.players()["phase"] == 2, "the round still open for Ben")
        wait_text(ben, "timeLeft", "Noch 2")  # 29 s, counting down on the phone meanwhile
        tap(ben, "Richtig 1")  # at 31 s of his 60: the points of 15,5 s of the class's 30
        wait_text(ben, "verdictTitle", "Richtig")
        points = {p["name"]: p["points"] for p in host.players()["players"]}
        assert points == {"Anna": 600, "Ben": 600 - 155}, points
        host.say("close")
        host.process.wait(timeout=10)

        host = Host(program)
        join(anna, f"http://127.0.0.1:{host.port}/", host.code, "Anna")
        until(lambda: len(host.players()["players"]) == 1, "one player")
        assert host.say("noclock") == "ok"
        assert host.say("start") == "ok"
        wait_text(anna, "question", "Frage 1")
        assert not anna.find_element(By.ID, "timeLeft").is_displayed(), "a countdown without a clock"
        host.say("tick 900")
        assert host.players()["phase"] == 2, "the clock ended a round without one"
        host.say("endround")
        until(lambda: host.players()["phase"] == 3, "the teacher's end of the round")
        WebDriverWait(anna, 15).until(lambda d: d.find_element(By.ID, "verdictTitle").is_displayed(), "no verdict")
        print("ok")
        return 0
    finally:
        for driver in drivers:
            driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
