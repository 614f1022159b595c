#!/usr/bin/env python3
"""The page tells the room when a round's question stands on its screen: a real Chromium says
"shown" for each round once it has drawn it, never in the lobby, and by then the room knows the
phone's round trip from the pings the browser answered."""
import sys
import tempfile

from browser_test import Host, browser, until
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def main(program):
    host = Host(program)
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    driver = browser(f"{profiles.name}/p0")
    try:
        driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
        WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
        driver.find_element(By.ID, "name").send_keys("Anna")
        driver.find_element(By.ID, "joinButton").click()
        until(lambda: len(host.players()["players"]) == 1, "seated")
        assert not host.players()["players"][0]["shown"], "shown in the lobby"
        for round_number in (1, 2):
            assert host.say("start" if round_number == 1 else "next") == "ok"
            WebDriverWait(driver, 10).until(
                lambda d: d.find_element(By.ID, "question").text == f"Frage {round_number}")
            until(lambda: host.players()["players"][0]["shown"], f"shown in round {round_number}")
            trip = host.players()["players"][0]["roundTrip"]
            assert 0 <= trip < 1000, f"round trip {trip} ms on this computer"
            host.say("tick 300")  # the round's time runs out: its verdict
        print("ok")
        return 0
    finally:
        driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
