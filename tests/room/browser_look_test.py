#!/usr/bin/env python3
"""The phone's page in the game's look, in real headless Chromium on a small phone upright
(360 x 640) and one held sideways (844 x 390): the logo drawn by the page itself, the answers in
the board's places and colours, the verdict large ("Richtig", "Falsch", "Keine Antwort" for a phone
that did not answer), a short buzz where the phone has one, a late joiner told the running round,
the end with place, points, right answers and bonus, the window's words ("50/50", "Mitspieler"),
and no word broken in the middle. Screenshots of each screen go to the folder given as the second
argument (or a temporary one) to be looked at."""
import os
import subprocess
import sys
import tempfile

from browser_test import Host, browser, until, wait_text
from selenium.webdriver.common.by import By

SIZES = ((360, 640), (844, 390))

# Each word of the element's text on one line: a word broken in the middle spans two.
WORDS_WHOLE = """
const broken = [];
for (const el of arguments[0]) {
  const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const re = /\\S+/g;
    let m;
    while ((m = re.exec(node.data))) {
      const r = document.createRange();
      r.setStart(node, m.index);
      r.setEnd(node, m.index + m[0].length);
      const lines = new Set([...r.getClientRects()].filter((b) => b.width > 0).map((b) => Math.round(b.top)));
      if (lines.size > 1) broken.push(m[0]);
    }
  }
}
return broken;
"""


class LongHost(Host):
    def __init__(self, program):
        self.process = subprocess.Popen([program, "long"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        address, port, code = self.process.stdout.readline().split()
        self.port, self.code = int(port), code


def size(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})


def css(driver, element_id, prop):
    return driver.execute_script(f"return getComputedStyle(document.getElementById('{element_id}'))['{prop}']")


def box(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').getBoundingClientRect().toJSON()")


def words_whole(driver, ids):
    elements = [driver.find_element(By.ID, i) for i in ids]
    broken = driver.execute_script(WORDS_WHOLE, elements)
    assert broken == [], f"broken in the middle: {broken}"


def join(driver, host, name):
    driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
    until(lambda: driver.find_element(By.ID, "joinButton").is_displayed(), "no join form")
    driver.find_element(By.ID, "name").send_keys(name)
    driver.find_element(By.ID, "joinButton").click()


def tap(driver, text):
    for button in driver.find_elements(By.CSS_SELECTOR, "button.answer"):
        if button.text == text:
            button.click()
            return
    raise AssertionError(f"no answer {text!r}")


def record_buzzes(driver, has_vibration):
    # What the page asks of the phone's vibration, or a phone without any.
    driver.execute_script("""
        window.buzzes = [];
        if (arguments[0]) navigator.vibrate = (p) => { window.buzzes.push(p); return true; };
        else Object.defineProperty(navigator, 'vibrate', { value: undefined, configurable: true });
    """, has_vibration)


def check_join_and_lobby(host, anna, ben, cem, shots):
    anna.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
    until(lambda: anna.find_element(By.ID, "joinButton").is_displayed(), "no join form")
    # The logo is the page's own drawing: no picture is fetched, the policy stays strict.
    form = box(anna, "joinForm")
    svg = anna.execute_script("return document.querySelector('.logo svg').getBoundingClientRect().toJSON()")
    assert svg["width"] > 200 and svg["height"] > 40 and svg["bottom"] <= form["top"] + 1, svg
    assert anna.execute_script("return document.querySelectorAll('img[src]').length") == 0
    assert css(anna, "joinButton", "backgroundColor") == "rgb(255, 128, 0)"
    assert anna.execute_script("return document.documentElement.lang") == "de"
    anna.save_screenshot(f"{shots}/join-360.png")
    anna.find_element(By.ID, "name").send_keys("Annalena-Charlotte")
    anna.find_element(By.ID, "joinButton").click()
    join(ben, host, "Ben")
    join(cem, host, "Maximilian Alexander")
    for d in (anna, ben, cem):
        wait_text(d, "waitText", "3 Mitspieler im Raum")
    wait_text(anna, "me", "Du spielst als Annalena-Charlotte")
    words_whole(anna, ["me", "waitText"])
    anna.save_screenshot(f"{shots}/lobby-360.png")


# The board's places: top left, top right, bottom left, bottom right, in its grey with its orange
# frame; the jokers as the window names them; every word whole, nothing to scroll.
def check_round(d, width, height, shots):
    b = [box(d, f"slot{s}") for s in range(4)]
    assert b[0]["left"] < b[1]["left"] and abs(b[0]["top"] - b[1]["top"]) < 1, b
    assert b[2]["left"] < b[3]["left"] and b[0]["bottom"] <= b[2]["top"], b
    assert abs(b[0]["left"] - b[2]["left"]) < 1, b
    for s in range(4):
        assert css(d, f"slot{s}", "backgroundColor") == "rgb(64, 64, 64)"
        assert css(d, f"slot{s}", "borderTopColor") == "rgb(255, 128, 0)"
    assert d.find_element(By.ID, "joker0").text == "50/50"
    assert d.find_element(By.ID, "joker1").get_attribute("aria-label") == "50/50-Joker 2"
    words_whole(d, ["roundInfo", "question", "slot0", "slot1", "slot2", "slot3"])
    assert d.execute_script("return document.documentElement.scrollHeight <= window.innerHeight"), \
        f"the round scrolls at {width} x {height}"
    d.save_screenshot(f"{shots}/round-{width}.png")


# Large, in its colour, with its mark, the points won and the place; no answer is never "Falsch".
def check_verdicts(host, anna, ben, cem, shots):
    record_buzzes(anna, True)
    record_buzzes(ben, False)
    tap(anna, "Bundesverfassungsgericht")
    tap(ben, "Bundesgerichtshof")
    host.say("tick 300")  # Maximilian does not answer: the time runs out
    wait_text(anna, "verdictTitle", "Richtig")
    wait_text(ben, "verdictTitle", "Falsch")
    wait_text(cem, "verdictTitle", "Keine Antwort")
    for d, colour, mark in ((anna, "rgb(0, 255, 0)", "markTick"), (ben, "rgb(255, 0, 0)", "markCross"),
                            (cem, "rgb(64, 64, 64)", "markNone")):
        assert css(d, "verdictCard", "backgroundColor") == colour
        shown = [m for m in ("markTick", "markCross", "markNone") if css(d, m, "display") != "none"]
        assert shown == [mark], shown
        assert float(css(d, "verdictTitle", "fontSize").rstrip("px")) >= 36
    assert anna.find_element(By.ID, "won").text == "+60 Punkte"
    assert anna.find_element(By.ID, "standing").text == "Platz 1 von 4 · 60 Punkte"  # Dora counts too
    assert cem.find_element(By.ID, "won").text == "Keine Punkte"
    assert "Falsch" not in cem.find_element(By.ID, "verdict").text
    assert anna.execute_script("return window.buzzes") == [120]
    assert ben.execute_script("return window.buzzes") == []  # no vibration: the verdict shows all the same
    anna.save_screenshot(f"{shots}/verdict-right-360.png")
    ben.save_screenshot(f"{shots}/verdict-wrong-844.png")
    size(cem, *SIZES[0])
    cem.save_screenshot(f"{shots}/verdict-none-360.png")


def check_end(host, anna, dora, shots):
    for _ in range(2, 21):
        host.say("next")
        host.say("tick 300")
    host.say("next")
    wait_text(anna, "endPlace", "Platz 1 von 4")
    assert anna.find_element(By.ID, "endPoints").text == "560 Punkte", anna.find_element(By.ID, "endPoints").text
    assert anna.find_element(By.ID, "endRight").text == "1 von 20 Fragen richtig", anna.find_element(By.ID, "endRight").text
    assert anna.find_element(By.ID, "endBonus").text == "Joker-Bonus: +500 Punkte"
    wait_text(dora, "endRight", "0 von 19 Fragen richtig")
    words_whole(anna, ["endPlace", "endPoints", "endRight", "endBonus", "me"])
    anna.save_screenshot(f"{shots}/end-360.png")
    size(anna, *SIZES[1])
    words_whole(anna, ["endPlace", "endPoints", "endRight", "endBonus"])
    anna.save_screenshot(f"{shots}/end-844.png")


def main(program, shots):
    host = LongHost(program)
    drivers = []
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    try:
        for i in range(4):
            drivers.append(browser(f"{profiles.name}/p{i}"))
        anna, ben, cem, dora = drivers
        size(anna, *SIZES[0])
        size(ben, *SIZES[1])
        check_join_and_lobby(host, anna, ben, cem, shots)
        assert host.say("start") == "ok"
        for d in (anna, ben, cem):
            wait_text(d, "question", "Karlsruhe")
        check_round(anna, *SIZES[0], shots)
        check_round(ben, *SIZES[1], shots)
        # A pupil who comes in during the round is told which round runs and when to play.
        size(dora, *SIZES[0])
        join(dora, host, "Dora")
        wait_text(dora, "waitText", "Du spielst ab der nächsten Runde mit.")
        wait_text(dora, "waitRound", "Runde 1 von 20 · Rechtskunde")
        dora.save_screenshot(f"{shots}/late-360.png")
        check_verdicts(host, anna, ben, cem, shots)
        check_end(host, anna, dora, shots)
        print("ok " + shots)
        return 0
    finally:
        for driver in drivers:
            driver.quit()
        host.say("close")
        host.process.wait(timeout=10)
        profiles.cleanup()


if __name__ == "__main__":
    folder = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix="kolibrix-phone-")
    os.makedirs(folder, exist_ok=True)
    sys.exit(main(sys.argv[1], folder))
