// The phone's side of the Klassenquiz. Every text from the room is set with textContent, never
// as markup. The seat's token lives in the browser's localStorage under the room's code, so a
// reload, a new tab, the QR code opened again or the browser closed and opened come back into
// the seat; the tab remembers its room's code in sessionStorage for the address without a code.
// An answer shows as given only once the room has taken it.
"use strict";
(function () {
  const $ = (id) => document.getElementById(id);
  const sections = ["join", "wait", "round", "verdict", "end", "gone"];
  const params = new URLSearchParams(location.search);
  const urlCode = (params.get("code") || "").toUpperCase();
  let socket = null;
  let retries = 0;
  let finished = false; // removed or closed: no reconnect
  let round = 0;
  let left = 0;
  let paused = false;
  let answered = false;
  let pending = false; // an answer sent, the room's word not yet here
  let asking = false;  // the host is asked to let this device back into its seat
  let jokerThisRound = false;
  let teams = []; // the room's teams, as the join screen lists them; none: no teams

  function show(id) {
    for (const s of sections) $(s).hidden = s !== id;
  }
  // The room's code this tab plays in: from the address, else the one it played in last.
  function tabCode() { return urlCode || sessionStorage.getItem("kolibrix.code") || localStorage.getItem("kolibrix.lastCode") || ""; }
  function seatKey(code) { return "kolibrix.seat." + code; }
  function seat() {
    try { return JSON.parse(localStorage.getItem(seatKey(tabCode())) || "null") || {}; } catch (e) { return {}; }
  }
  function token() { return typeof seat().token === "string" ? seat().token : ""; }
  function keepSeat(code, m) {
    // One seat is kept, the one of the room played last: the other rooms are over.
    for (let i = localStorage.length; i-- > 0;) {
      const key = localStorage.key(i);
      if (key && key.startsWith("kolibrix.seat.") && key !== seatKey(code)) localStorage.removeItem(key);
    }
    localStorage.setItem(seatKey(code), JSON.stringify({ token: m.token, name: m.name }));
    localStorage.setItem("kolibrix.lastCode", code);
    sessionStorage.setItem("kolibrix.code", code);
  }
  function forget() { localStorage.removeItem(seatKey(tabCode())); }
  function send(message) {
    message.v = 1;
    if (!socket || socket.readyState !== WebSocket.OPEN) return false;
    socket.send(JSON.stringify(message));
    return true;
  }
  function roomCode() { return urlCode || $("code").value.trim().toUpperCase() || tabCode(); }

  function showJoin(text) {
    $("codeRow").hidden = urlCode !== "";
    $("joinMessage").textContent = text || "";
    $("joinButton").disabled = false;
    show("join");
  }
  function showWait(text) {
    $("waitRound").hidden = true;
    $("waitText").textContent = text;
    show("wait");
  }
  // Joined while a round runs: which round the class is in, and when this phone plays.
  function showLate(m) {
    showWait(m.text);
    if (typeof m.round !== "number") return;
    $("waitRound").textContent = "Runde " + m.round + " von " + m.of + " · " + m.category;
    $("waitRound").hidden = false;
    fitWords($("waitRound"));
  }
  // The name this phone plays with, under the logo.
  function showMe(name) {
    $("me").textContent = typeof name === "string" && name !== "" ? "Du spielst als " + name : "";
    $("me").hidden = $("me").textContent === "";
    fitWords($("me"));
  }

  // A word never breaks in the middle: where the longest word of a text is wider than its box,
  // the text gets smaller, down to half its size, before the browser may break it as a last resort.
  const measure = document.createElement("canvas").getContext("2d");
  function fitWords(el) {
    el.style.fontSize = "";
    const style = getComputedStyle(el);
    const width = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 1;
    const words = (el.textContent || "").split(/\s+/).filter((w) => w !== "");
    if (width <= 0 || words.length === 0) return;
    const base = parseFloat(style.fontSize);
    let size = base;
    for (; size > base * 0.5; size -= 0.5) {
      measure.font = style.fontStyle + " " + style.fontWeight + " " + size + "px " + style.fontFamily;
      if (words.every((w) => measure.measureText(w).width <= width)) break;
    }
    if (size < base) el.style.fontSize = Math.max(size, base * 0.5) + "px";
  }
  function fitRound() {
    for (const id of ["roundInfo", "question", "slot0", "slot1", "slot2", "slot3"]) fitWords($(id));
  }
  // A short buzz where the phone has one and allows it; nothing where it does not.
  function buzz(pattern) {
    try { if (typeof navigator.vibrate === "function") navigator.vibrate(pattern); } catch (e) { /* not allowed */ }
  }

  function showTime() {
    const seconds = Math.max(0, Math.ceil(left / 10));
    $("timeLeft").textContent = "Noch " + seconds + (seconds === 1 ? " Sekunde" : " Sekunden");
  }
  // "Ohne Uhr": the round has no clock, so the phone shows no countdown.
  function showClock(runs) { $("timeLeft").hidden = !runs; }

  // What can be tapped follows the round's state: nothing while paused, answered or waiting for
  // the room's word on an answer.
  function enableTaps() {
    const locked = answered || pending || paused;
    for (let s = 0; s < 4; ++s) $("slot" + s).disabled = locked || $("slot" + s).classList.contains("removed");
    for (let j = 0; j < 2; ++j) $("joker" + j).disabled = locked || jokerThisRound || $("joker" + j).dataset.spent === "1";
    $("guess").disabled = locked;
    $("guessButton").disabled = locked;
  }

  // The round's kind: four answers, two (Wahr/Falsch, on the top places), or a number typed in
  // with its unit; neither of the last two has a joker.
  function showKind(m) {
    const estimate = m.kind === "estimate";
    const choice = !m.kind || m.kind === "choice";
    document.querySelector(".answers").hidden = estimate;
    document.querySelector(".jokers").hidden = !choice;
    for (const s of [2, 3]) $("slot" + s).hidden = m.kind === "truefalse";
    $("guessForm").hidden = !estimate;
    if (!estimate) return;
    $("guessUnit").textContent = m.unit || "";
    $("guessLabel").textContent = m.unit ? "Deine Schätzung in " + m.unit : "Deine Schätzung";
    if (m.guess) say("Deine Schätzung: " + m.guess);
    else $("guess").value = "";
  }

  // A Schätzfrage's verdict: the guess beside the right number, and what its closeness won.
  function showGuessVerdict(m) {
    if (!m.guess) return;
    $("rightAnswer").textContent = "Richtig ist: " + m.rightAnswer + " · Deine Schätzung: " + m.guess;
    $("won").textContent = "+" + m.won + " Punkte";
  }
  function say(text) { $("roundMessage").textContent = text; }

  function showRound(m) {
    round = m.round;
    left = m.left;
    paused = m.paused;
    answered = m.answered >= 0;
    pending = false;
    jokerThisRound = m.jokerThisRound;
    say("");
    $("roundInfo").textContent = "Runde " + m.round + " von " + m.of + " · " + m.category;
    $("question").textContent = m.question;
    for (let s = 0; s < 4; ++s) {
      const b = $("slot" + s);
      b.textContent = m.answers[s];
      b.classList.toggle("removed", m.removed.includes(s));
      b.classList.toggle("chosen", m.answered === s);
    }
    for (let j = 0; j < 2; ++j) $("joker" + j).dataset.spent = m.jokers[j] ? "1" : "0";
    showKind(m);
    enableTaps();
    $("pausedText").hidden = !paused;
    showTime();
    showClock(m.clock !== false);
    show("round");
    fitRound();
  }

  // The room times an answer from the moment its question reached this phone: it is told when
  // the question stands on the screen, once the frame that draws it has been painted. Only the
  // moment this arrives counts there, by the room's own clock, so it carries no time.
  function tellShown(m) {
    if (m.answered >= 0) return;
    requestAnimationFrame(() => setTimeout(() => {
      if (round === m.round && !answered) send({ type: "shown", token: token(), round: m.round });
    }, 0));
  }

  // The round's picture, when the teacher shows pictures on the phones; its words for a screen
  // reader. Without an address: the round has none.
  function showPicture(m) {
    const picture = $("picture");
    picture.alt = m.src ? m.text : "";
    if (m.src) picture.src = m.src;
    else picture.removeAttribute("src");
    picture.hidden = !m.src;
  }

  // Right, wrong, or no answer at all: a phone that did not answer is never told "Falsch".
  function showVerdict(m) {
    const kind = m.right ? "right" : (m.answered ? "wrong" : "none");
    $("verdictCard").className = "card " + kind;
    $("verdictTitle").textContent = { right: "Richtig", wrong: "Falsch", none: "Keine Antwort" }[kind];
    $("won").textContent = m.right ? "+" + m.won + " Punkte" : "Keine Punkte";
    $("rightAnswer").textContent = "Richtig ist: " + m.rightAnswer;
    $("standing").textContent = ownLead() + "Platz " + m.place + " von " + m.of + " · " + m.points + " Punkte";
    showGuessVerdict(m);
    show("verdict");
    fitWords($("rightAnswer"));
    buzz(m.right ? 120 : [60, 60, 60]);
  }

  function showEnd(m) {
    $("endPlace").textContent = "Platz " + m.place + " von " + m.of;
    $("endPoints").textContent = m.points + " Punkte";
    $("endRight").textContent = typeof m.right === "number"
      ? m.right + " von " + m.played + (m.played === 1 ? " Frage richtig" : " Fragen richtig") : "";
    $("endBonus").textContent = m.bonus && m.bonus !== "0" ? "Joker-Bonus: +" + m.bonus + " Punkte" : "Kein Joker-Bonus";
    show("end");
    buzz([80, 60, 80, 60, 160]);
  }

  // A team as the page shows it: its colour as a dot and its name beside it, as text.
  function teamLine(element, colour, text) {
    element.textContent = "";
    const dot = document.createElement("span");
    dot.className = "swatch";
    dot.setAttribute("aria-hidden", "true");
    if (/^#[0-9a-f]{6}$/.test(colour)) dot.style.background = colour;
    element.append(dot, document.createTextNode(text));
    element.hidden = false;
  }
  // The join screen's choice of team, listed when the room has teams.
  function showTeams(m) {
    const chosen = chosenTeam();
    teams = Array.isArray(m.teams) ? m.teams : [];
    const list = $("teamChoices");
    list.textContent = "";
    for (const t of teams) {
      const row = document.createElement("label");
      row.className = "teamChoice";
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = "team";
      radio.value = String(t.team);
      radio.checked = t.team === chosen;
      const name = document.createElement("span");
      teamLine(name, t.colour, t.name);
      row.append(radio, name);
      list.append(row);
    }
    $("teamRow").hidden = teams.length === 0;
    if (m.reason) { $("joinMessage").textContent = m.reason; $("joinButton").disabled = false; }
  }
  function chosenTeam() {
    const checked = document.querySelector("#teamChoices input:checked");
    return checked ? Number(checked.value) : 0;
  }
  // The join's team, when the room has teams; false when none is chosen yet.
  function addTeam(message) {
    if (teams.length === 0) return true;
    const team = chosenTeam();
    if (team === 0) { $("joinMessage").textContent = "Bitte wähle dein Team."; return false; }
    message.team = team;
    return true;
  }
  // Beside the team's line the phone's own needs a word of its own: "Du: Platz 3 von 23 · …".
  function ownLead() { return $("myTeam").hidden ? "" : "Du: "; }
  function showTeamStanding(m) {
    const text = m.name + ": Platz " + m.place + " von " + m.of + " · " + m.points + " Punkte"
      + (m.final ? "" : " (+" + m.won + " in dieser Runde)");
    teamLine($(m.final ? "endTeam" : "teamStanding"), m.colour, text);
  }

  function gone(text, keep) {
    finished = true;
    if (!keep) forget();
    $("goneText").textContent = text;
    show("gone");
  }

  const handlers = {
    welcome(m) { asking = false; keepSeat(roomCode(), m); retries = 0; showMe(m.name); },
    asked(m) { asking = true; showWait(m.text); },
    lobby(m) { showWait("Du bist dabei. " + m.players + " Mitspieler im Raum. Gleich geht's los."); },
    wait: showLate,
    picture: showPicture,
    clock(m) { left = m.left; showTime(); },
    paused(m) {
      paused = m.paused;
      left = m.left;
      $("pausedText").hidden = !paused;
      if (!paused) say(""); // what the pause refused can be tapped again
      showTime();
      enableTaps();
    },
    joker(m) {
      jokerThisRound = true;
      $("joker" + m.side).dataset.spent = "1";
      for (const s of m.removed) $("slot" + s).classList.add("removed");
      enableTaps();
    },
    taken(m) {
      answered = true;
      pending = false;
      if (m.slot >= 0) $("slot" + m.slot).classList.add("chosen");
      say(m.guess ? "Deine Schätzung: " + m.guess : "");
      enableTaps();
    },
    verdict: showVerdict,
    end: showEnd,
    teams: showTeams,
    yourTeam(m) { teamLine($("myTeam"), m.colour, m.name); },
    teamStanding: showTeamStanding,
    // A new round: last round's team place is not shown again on the next verdict, and a
    // picture of the round, if any, is told next.
    round(m) { $("teamStanding").hidden = true; showRound(m); showPicture({}); tellShown(m); },
    removed(m) { gone(m.reason, false); },
    closed(m) { gone(m.reason, false); },
    // Another tab or device plays in the seat now: this tab says so and tries no more.
    moved(m) { gone(m.reason, true); },
    refused(m) {
      if (m.about === "round" || (pending && !$("round").hidden)) {
        pending = false;
        say(m.about === "round" ? m.reason : "Das kam nicht an. Bitte tippe noch einmal.");
        enableTaps();
        return;
      }
      if (!$("join").hidden || asking) { asking = false; showJoin(m.reason); return; }
      if (m.reason === "Dein Platz ist nicht mehr frei.") { forget(); showJoin(m.reason); }
    },
  };

  function connect() {
    socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws");
    socket.addEventListener("open", () => {
      showMe(seat().name);
      // A seat is taken back in its own room only: the code of another room (the next lesson's)
      // has no seat kept, and asks for a name anew.
      if (token()) send({ type: "rejoin", code: tabCode(), token: token() });
      else {
        showJoin("");
        if (tabCode().length === 6) send({ type: "hello", code: tabCode() });
      }
    });
    socket.addEventListener("message", (event) => {
      let m;
      try { m = JSON.parse(event.data); } catch (e) { return; }
      if (m && typeof m.type === "string" && Object.hasOwn(handlers, m.type)) handlers[m.type](m);
    });
    socket.addEventListener("close", () => {
      if (finished) return;
      asking = false; // the question to the host went with the connection
      if (!token()) showJoin("Keine Verbindung zum Raum. Neuer Versuch …");
      else showWait("Verbindung unterbrochen. Neuer Versuch …");
      retries += 1;
      setTimeout(connect, Math.min(5000, 500 * retries));
    });
  }

  // Characters as a reader counts them, as the room does: an emoji with its skin tone, a flag
  // or a letter with its accent typed apart is one. (A box's maxlength counts UTF-16 units and
  // would take only ten emoji.)
  function characters(text) {
    if (typeof Intl === "object" && Intl.Segmenter) return [...new Intl.Segmenter("de", { granularity: "grapheme" }).segment(text)].length;
    return [...text].length;
  }

  $("joinForm").addEventListener("submit", (event) => {
    event.preventDefault();
    const name = $("name").value.trim();
    if (name.length < 1) { $("joinMessage").textContent = "Bitte gib deinen Namen ein."; return; }
    if (characters(name) > 20) { $("joinMessage").textContent = "Der Name darf höchstens 20 Zeichen lang sein."; return; }
    if (roomCode().length !== 6) { $("codeRow").hidden = false; $("joinMessage").textContent = "Bitte gib den Code des Raums ein."; return; }
    const join = { type: "join", code: roomCode(), name: name };
    if (!addTeam(join)) return;
    $("joinButton").disabled = true;
    send(join);
    setTimeout(() => { $("joinButton").disabled = false; }, 1500);
  });
  for (let s = 0; s < 4; ++s) {
    $("slot" + s).addEventListener("click", () => {
      if (answered || pending || paused) return;
      pending = send({ type: "answer", token: token(), round: round, slot: s });
      say(pending ? "Antwort wird gesendet …" : "Keine Verbindung zum Raum. Bitte tippe noch einmal.");
      enableTaps();
    });
  }
  $("guessForm").addEventListener("submit", (event) => {
    event.preventDefault();
    if (answered || pending || paused) return;
    pending = send({ type: "guess", token: token(), round: round, text: $("guess").value });
    say(pending ? "Schätzung wird gesendet …" : "Keine Verbindung zum Raum. Bitte noch einmal senden.");
    enableTaps();
  });
  for (let j = 0; j < 2; ++j) {
    $("joker" + j).addEventListener("click", () => {
      if (answered || pending || paused || jokerThisRound) return;
      send({ type: "joker", token: token(), round: round, side: j });
    });
  }
  setInterval(() => {
    if (!$("round").hidden && !paused && left > 0) { left -= 1; if (left % 10 === 0) showTime(); }
  }, 100);

  window.addEventListener("resize", () => { if (!$("round").hidden) fitRound(); });

  if (urlCode === "") $("codeRow").hidden = false;
  connect();
})();
