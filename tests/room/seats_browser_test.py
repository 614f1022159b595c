#!/usr/bin/env python3
"""The phone's page keeps its seat in real headless Chromium: a tap the pause refused is said in
German and can be tapped again, a reload during the pause shows the pause, a duplicated tab
takes the seat once and the tab it left stays quiet, the QR code opened again in a new tab and
the browser closed and opened come back into the seat, and another phone gets in only when the
host lets it. With KOLIBRIX_SHOTS=DIR it leaves a 360 x 640 screenshot of each new message there."""
import os
import sys
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from browser_test import Host, browser, tap, until, wait_text

# Holds the room's "paused" messages back while window.holdPause is set, so a tap can reach the
# room after the pause began, as on a slow Wi-Fi; the page itself runs unchanged.
HOLD_PAUSE = """
(() => {
  const Native = window.WebSocket;
  window.holdPause = false;
  window.heldPause = [];
  window.releasePause = () => { window.holdPause = false; for (const f of window.heldPause.splice(0)) f(); };
  function Held(url, protocols) {
    const socket = new Native(url, protocols);
    const add = socket.addEventListener.bind(socket);
    socket.addEventListener = (type, handler, options) => {
      if (type !== "message") return add(type, handler, options);
      return add("message", (event) => {
        if (window.holdPause && JSON.parse(event.data).type === "paused") window.heldPause.push(() => handler(event));
        else handler(event);
      }, options);
    };
    return socket;
  }
  Held.OPEN = Native.OPEN;
  window.WebSocket = Held;
})();
"""


def shown(driver, element_id):
    return driver.find_element(By.ID, element_id).is_displayed()


def text(driver, element_id):
    return driver.find_element(By.ID, element_id).text


def phone_size(driver):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})


def shot(driver, name):
    folder = os.environ.get("KOLIBRIX_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        driver.save_screenshot(os.path.join(folder, name + ".png"))


def enabled_answers(driver):
    return [b.text for b in driver.find_elements(By.CSS_SELECTOR, "button.answer") if b.is_enabled()]


def refused_in_the_pause(host, anna):
    """A tap that reaches the room after the pause began: said in German, not shown as given,
    and tapped again once the round goes on."""
    anna.execute_script("window.holdPause = true;")
    host.say("pause")
    tap(anna, "Richtig 2")
    message = "Pause: Das kam nicht mehr an. Wenn es weitergeht, tippe noch einmal."
    wait_text(anna, "roundMessage", message)
    assert not anna.find_elements(By.CSS_SELECTOR, "button.answer.chosen"), "a refused answer shown as given"
    shot(anna, "refused-in-the-pause")
    anna.execute_script("window.releasePause();")
    wait_text(anna, "pausedText", "Pause")
    until(lambda: enabled_answers(anna) == [], "answers open during the pause")
    assert host.players()["answered"] == 1  # Ben's alone


def reload_in_the_pause(host, anna):
    """A reload during the pause shows the pause, not a running round, and the clock stands."""
    anna.refresh()
    wait_text(anna, "question", "Frage 2")
    wait_text(anna, "pausedText", "Pause")
    before = text(anna, "timeLeft")
    time.sleep(1.5)
    assert text(anna, "timeLeft") == before, "the clock runs on the phone during the pause"
    assert enabled_answers(anna) == [], "answers open during the pause after a reload"
    shot(anna, "reload-in-the-pause")
    host.say("resume")
    until(lambda: not shown(anna, "pausedText") and len(enabled_answers(anna)) == 4, "never told the pause is over")
    assert text(anna, "roundMessage") == ""
    tap(anna, "Richtig 2")
    until(lambda: anna.find_elements(By.CSS_SELECTOR, "button.answer.chosen"), "the answer never taken")
    assert host.players()["answered"] == 2


def duplicated_tab(host, anna):
    """The tab duplicated (its session storage copied, as window.open does) takes the seat; the
    tab it left says so once and stays quiet. Returns the new tab's handle."""
    first = anna.current_window_handle
    anna.execute_script("window.open(location.href, '_blank');")
    until(lambda: len(anna.window_handles) == 2, "no second tab")
    second = [h for h in anna.window_handles if h != first][0]
    anna.switch_to.window(second)
    phone_size(anna)
    wait_text(anna, "question", "Frage 3")
    anna.switch_to.window(first)
    wait_text(anna, "goneText", "Du spielst jetzt auf einem anderen Gerät.")
    shot(anna, "moved-to-another-tab")
    time.sleep(3)  # long enough for several attempts to come back, were there any
    assert shown(anna, "goneText"), "the left tab took the seat back"
    anna.switch_to.window(second)
    assert shown(anna, "round") and not shown(anna, "goneText"), "the seat went back and forth"
    seat = [p for p in host.players()["players"] if p["name"] == "Anna"][0]
    assert seat["connected"], seat
    anna.switch_to.window(first)
    anna.close()
    anna.switch_to.window(second)


def qr_code_again(host, anna, base):
    """The room's address with its code opened again in a new tab comes back into the seat."""
    old = anna.current_window_handle
    anna.switch_to.new_window("tab")
    phone_size(anna)
    anna.get(base + "?code=" + host.code)
    wait_text(anna, "question", "Frage 3")
    until(lambda: anna.find_elements(By.CSS_SELECTOR, "button.answer.chosen"), "the answer given is not shown")
    anna.switch_to.window(old)
    anna.close()
    anna.switch_to.window(anna.window_handles[0])


def main(program):
    host = Host(program)
    drivers = []
    profiles_dir = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
    profiles = profiles_dir.name
    try:
        base = f"http://127.0.0.1:{host.port}/"
        anna = browser(f"{profiles}/anna")
        anna.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_PAUSE})
        ben = browser(f"{profiles}/ben")
        drivers += [anna, ben]
        for driver, name in ((anna, "Anna"), (ben, "Ben")):
            phone_size(driver)
            driver.get(base + "?code=" + host.code)
            WebDriverWait(driver, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
            driver.find_element(By.ID, "name").send_keys(name)
            driver.find_element(By.ID, "joinButton").click()
            wait_text(driver, "waitText", "Gleich geht's los")
        assert host.say("start") == "ok"
        tap(anna, "Richtig 1")
        tap(ben, "Richtig 1")
        wait_text(anna, "verdictTitle", "Richtig")
        host.say("next")
        wait_text(anna, "question", "Frage 2")
        tap(ben, "Falsch 2 b")

        refused_in_the_pause(host, anna)
        reload_in_the_pause(host, anna)
        wait_text(anna, "verdictTitle", "Richtig")  # both answered: the round is over
        host.say("next")
        wait_text(anna, "question", "Frage 3")
        tap(anna, "Richtig 3")
        duplicated_tab(host, anna)
        qr_code_again(host, anna, base)

        # The browser closed and opened again: the seat is still kept in it.
        anna.quit()
        drivers.remove(anna)
        anna = browser(f"{profiles}/anna")
        drivers.append(anna)
        phone_size(anna)
        anna.get(base + "?code=" + host.code)
        wait_text(anna, "question", "Frage 3")

        # Another phone: the name alone does not take the seat; the host lets it in.
        anna.quit()
        drivers.remove(anna)
        until(lambda: not [p for p in host.players()["players"] if p["name"] == "Anna"][0]["connected"], "still here")
        other = browser(f"{profiles}/other")
        drivers.append(other)
        phone_size(other)
        other.get(base + "?code=" + host.code)
        WebDriverWait(other, 15).until(lambda d: d.find_element(By.ID, "joinButton").is_displayed())
        other.find_element(By.ID, "name").send_keys("Anna")
        other.find_element(By.ID, "joinButton").click()
        wait_text(other, "waitText", "Anna, gleich lässt dich die Lehrkraft wieder auf deinen Platz.")
        shot(other, "asked-to-come-back")
        assert host.say("returning") == "Anna"
        time.sleep(1)
        assert shown(other, "wait"), "seated without the host"
        host.say("letin")
        wait_text(other, "question", "Frage 3")
        until(lambda: other.find_elements(By.CSS_SELECTOR, "button.answer.chosen"), "the seat's answer is not shown")
        seats = {p["name"]: (p["id"], p["points"], p["connected"]) for p in host.players()["players"]}
        assert len(seats) == 2 and seats["Anna"][2], seats
        assert seats["Anna"][1] == 3 * 600, seats  # rounds 1 to 3 right at tenth 0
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
