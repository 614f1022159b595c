#!/usr/bin/env python3
"""Real headless Chromium browsers on the phone's page, moved by lines on stdin, for a test that
plays a whole class game: the test owns the room and its clock, this only works the pages.

Started as `browsers.py N`; answers "ready" once N browsers are up, then each line with one line:
"ok" (or "ok <text>") when done, "error <what>" when it could not be done in time.

  open I URL             opens the page in browser I (0 to N-1)
  join I NAME            types the name and taps "Mitspielen"
  tap I ROUND TEXT       taps the answer showing TEXT once round ROUND shows it enabled
  joker I ROUND SIDE     taps 50:50 joker SIDE (0 or 1) in ROUND, waits for two answers to go
  reload I               reloads the page (the tab keeps its seat's token)
  text I ID              the text element ID shows, when it is shown
End of input quits every browser."""
import os
import sys
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--disable-extensions", "--window-size=400,800"]
WAIT_SECONDS = 20


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # Chromium's sandbox refuses to run as root.
    for flag in FLAGS + (["--no-sandbox"] if os.geteuid() == 0 else []) + ["--user-data-dir=" + profile]:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def until(driver, condition, what):
    WebDriverWait(driver, WAIT_SECONDS, poll_frequency=0.02).until(lambda d: condition(d), what)


def round_shown(driver, number):
    info = driver.find_element(By.ID, "roundInfo")
    return driver.find_element(By.ID, "round").is_displayed() and info.text.startswith(f"Runde {number} von")


def answer_button(driver, text):
    for button in driver.find_elements(By.CSS_SELECTOR, "button.answer"):
        if button.text == text and button.is_enabled():
            return button
    return None


def tap(driver, number, text):
    until(driver, lambda d: round_shown(d, number) and answer_button(d, text), f"round {number}: no {text!r}")
    answer_button(driver, text).click()


def joker(driver, number, side):
    until(driver, lambda d: round_shown(d, number) and d.find_element(By.ID, f"joker{side}").is_enabled(),
          f"round {number}: joker {side} not there")
    driver.find_element(By.ID, f"joker{side}").click()
    until(driver, lambda d: len(d.find_elements(By.CSS_SELECTOR, "button.answer.removed")) == 2,
          f"round {number}: the joker took nothing away")


def join(driver, name):
    until(driver, lambda d: d.find_element(By.ID, "joinButton").is_displayed(), "no join form")
    driver.find_element(By.ID, "name").send_keys(name)
    driver.find_element(By.ID, "joinButton").click()


def text(driver, element):
    until(driver, lambda d: d.find_element(By.ID, element).is_displayed(), f"{element} not shown")
    return driver.find_element(By.ID, element).text


def command(drivers, line):
    verb, index, *rest = line.split(" ")
    driver = drivers[int(index)]
    if verb == "open":
        driver.get(rest[0])
    elif verb == "join":
        join(driver, " ".join(rest))
    elif verb == "tap":
        tap(driver, int(rest[0]), " ".join(rest[1:]))
    elif verb == "joker":
        joker(driver, int(rest[0]), int(rest[1]))
    elif verb == "reload":
        driver.refresh()
    elif verb == "text":
        return text(driver, rest[0])
    else:
        raise ValueError(f"unknown command {verb!r}")
    return ""


def main(count):
    drivers = []
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as profiles:
        try:
            for i in range(count):
                drivers.append(browser(f"{profiles}/p{i}"))
            print("ready", flush=True)
            for line in sys.stdin:
                try:
                    reply = command(drivers, line.rstrip("\n"))
                    print(("ok " + reply).rstrip(), flush=True)
                except (WebDriverException, ValueError, IndexError) as error:
                    print("error " + " ".join(str(error).split()), flush=True)
        finally:
            for driver in drivers:
                driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1])))
