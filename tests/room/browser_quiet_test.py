#!/usr/bin/env python3
"""A phone that sends nothing for a while, on the same computer as the room: the browser answers
the room's pings at once, so the phone keeps its one socket and its seat stays connected however
long the lobby waits (the room closes only a phone that answers nothing for 30 s)."""
import sys
import tempfile
import time

from browser_test import Host, browser, until
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

# Every socket the page opens, and how each one closed.
WATCH_SOCKETS = """
window.socketsClosed = [];
const PageSocket = window.WebSocket;
window.WebSocket = class extends PageSocket {
  constructor(...args) {
    super(...args);
    this.addEventListener("close", (event) => window.socketsClosed.push(event.code));
  }
};
"""
QUIET_SECONDS = 45  # past the second ping and the 30 s of silence after the first


def main(program):
    host = Host(program)
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    driver = browser(f"{profiles.name}/p0")
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_SOCKETS})
        driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
        WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
        driver.find_element(By.ID, "name").send_keys("Anna")
        driver.find_element(By.ID, "joinButton").click()
        until(lambda: len(host.players()["players"]) == 1, "seated")
        deadline = time.time() + QUIET_SECONDS
        while time.time() < deadline:
            assert host.players()["players"][0]["connected"], f"dropped after {QUIET_SECONDS - deadline + time.time():.1f} s"
            time.sleep(0.5)
        closed = driver.execute_script("return window.socketsClosed")
        assert closed == [], f"the room closed the page's socket: {closed}"
        print("ok")
        return 0
    finally:
        driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
