#!/usr/bin/env python3
"""Teams on the phone's page in real headless Chromium: the join screen lists the room's teams
(each colour with its name beside it) and asks for one, the phone shows its team, the host moves
it, and the verdict and the end show the team's place beside the phone's own ("Du: Platz …"). With
KOLIBRIX_SHOTS=DIR it leaves screenshots at 360 x 640 and 844 x 390 there."""
import os
import sys
import tempfile

from browser_test import Host, browser, tap, until, wait_text
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def shot(drivers, name):
    folder = os.environ.get("KOLIBRIX_SHOTS")
    if not folder:
        return
    for driver, size in drivers:
        driver.save_screenshot(os.path.join(folder, f"teams-{name}-{size}.png"))


def join(driver, host, name, team):
    driver.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
    WebDriverWait(driver, 15).until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#teamChoices label")) == 2)
    labels = [label.text for label in driver.find_elements(By.CSS_SELECTOR, "#teamChoices label")]
    assert labels == ["Team Rot", "Team Blau"], labels
    driver.find_element(By.ID, "name").send_keys(name)
    driver.find_element(By.ID, "joinButton").click()
    wait_text(driver, "joinMessage", "Bitte wähle dein Team.")
    driver.find_elements(By.CSS_SELECTOR, "#teamChoices input")[team - 1].click()
    driver.find_element(By.ID, "joinButton").click()
    wait_text(driver, "myTeam", labels[team - 1])


def expect_beside(driver, own, team, size):
    """Both lines whole in the page's width, one straight after the other, neither cut at the side."""
    box = driver.execute_script(
        "const r = id => document.getElementById(id).getBoundingClientRect();"
        "const e = id => document.getElementById(id);"
        "return {own: r(arguments[0]).toJSON(), team: r(arguments[1]).toJSON(), width: innerWidth,"
        " cut: [e(arguments[0]), e(arguments[1])].some(x => x.scrollWidth > x.clientWidth)};", own, team)
    assert not box["cut"], (size, box)
    for line in (box["own"], box["team"]):
        assert 0 <= line["left"] and line["right"] <= box["width"], (size, box)
    assert 0 <= box["team"]["top"] - box["own"]["bottom"] < 40, (size, box)


def main(program):
    host = Host(program)
    assert host.say("teams 2") == "ok"
    profiles = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    phone = browser(f"{profiles.name}/p0")
    wide = browser(f"{profiles.name}/p1")
    phone.set_window_size(360, 640)
    wide.set_window_size(844, 390)
    drivers = [(phone, "360x640"), (wide, "844x390")]
    try:
        phone.get(f"http://127.0.0.1:{host.port}/?code={host.code}")
        WebDriverWait(phone, 15).until(lambda d: d.find_element(By.ID, "teamRow").is_displayed())
        shot(drivers[:1], "join")
        join(phone, host, "Anna", 1)
        join(wide, host, "Ben", 2)
        until(lambda: [p["team"] for p in host.players()["players"]] == [1, 2], host.players())
        shot(drivers, "lobby")
        # Ben goes to Anna's team, and his phone says so.
        assert host.say("move 2 1") == "ok"
        wait_text(wide, "myTeam", "Team Rot")
        assert host.say("move 2 2") == "ok"
        wait_text(wide, "myTeam", "Team Blau")
        assert host.say("start") == "ok"
        wait_text(phone, "question", "Frage 1")
        wait_text(wide, "question", "Frage 1")
        host.say("tick 10")
        tap(phone, "Richtig 1")
        tap(wide, "Falsch 1 b")
        wait_text(phone, "teamStanding", "Team Rot: Platz 1 von 2 · 59 Punkte (+59 in dieser Runde)")
        wait_text(wide, "teamStanding", "Team Blau: Platz 2 von 2 · 0 Punkte (+0 in dieser Runde)")
        # The phone's own line says whose it is, beside the team's, both whole on the narrow screen.
        wait_text(phone, "standing", "Du: Platz 1 von 2 · 59 Punkte")
        wait_text(wide, "standing", "Du: Platz 2 von 2 · 0 Punkte")
        for driver, size in drivers:
            assert driver.find_element(By.ID, "standing").text.startswith("Du: Platz "), size
            expect_beside(driver, "standing", "teamStanding", size)
            driver.execute_script("document.getElementById('teamStanding').scrollIntoView({block: 'end'});")
        shot(drivers, "verdict")
        for _ in range(19):
            host.say("next")
            host.say("tick 300")
        host.say("next")
        wait_text(phone, "endTeam", "Team Rot: Platz 1 von 2 · 559 Punkte")
        wait_text(wide, "endTeam", "Team Blau: Platz 2 von 2 · 500 Punkte")
        shot(drivers, "end")
        print("ok")
        return 0
    finally:
        for driver, _ in drivers:
            driver.quit()
        host.say("close")
        host.process.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
