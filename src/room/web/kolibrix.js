// The phone's side of the Klassenquiz. Every text from the room is set with textContent, never
// as markup. The seat's token lives in this tab's sessionStorage, so a reload comes back into it.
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
  let jokerThisRound = false;

  function show(id) {
    for (const s of sections) $(s).hidden = s !== id;
  }
  function stored(key) { return sessionStorage.getItem("kolibrix." + key) || ""; }
  function store(key, value) { sessionStorage.setItem("kolibrix." + key, value); }
  function forget() { sessionStorage.removeItem("kolibrix.token"); }
  function send(message) {
    message.v = 1;
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }
  function roomCode() { return urlCode || $("code").value.trim().toUpperCase(); }

  function showJoin(text) {
    $("codeRow").hidden = urlCode !== "";
    $("joinMessage").textContent = text || "";
    $("joinButton").disabled = false;
    show("join");
  }
  function showWait(text) {
    $("waitText").textContent = text;
    show("wait");
  }

  function showTime() {
    const seconds = Math.max(0, Math.ceil(left / 10));
    $("timeLeft").textContent = "Noch " + seconds + (seconds === 1 ? " Sekunde" : " Sekunden");
  }

  function lockAnswers() {
    for (let s = 0; s < 4; ++s) $("slot" + s).disabled = true;
    for (let j = 0; j < 2; ++j) $("joker" + j).disabled = true;
  }

  function showRound(m) {
    round = m.round;
    left = m.left;
    paused = m.paused;
    answered = m.answered >= 0;
    jokerThisRound = m.jokerThisRound;
    $("roundInfo").textContent = "Runde " + m.round + " von " + m.of + " · " + m.category;
    $("question").textContent = m.question;
    for (let s = 0; s < 4; ++s) {
      const b = $("slot" + s);
      b.textContent = m.answers[s];
      b.classList.toggle("removed", m.removed.includes(s));
      b.classList.toggle("chosen", m.answered === s);
      b.disabled = answered || paused || m.removed.includes(s);
    }
    for (let j = 0; j < 2; ++j) {
      $("joker" + j).dataset.spent = m.jokers[j] ? "1" : "0";
      $("joker" + j).disabled = answered || paused || jokerThisRound || m.jokers[j];
    }
    $("pausedText").hidden = !paused;
    showTime();
    show("round");
  }

  function showVerdict(m) {
    const title = $("verdictTitle");
    title.textContent = m.right ? "Richtig" : "Falsch";
    title.className = m.right ? "right" : "wrong";
    $("rightAnswer").textContent = "Richtig ist: " + m.rightAnswer;
    $("won").textContent = m.right ? "+" + m.won + " Punkte" : (m.answered ? "Keine Punkte" : "Keine Antwort");
    $("standing").textContent = "Platz " + m.place + " von " + m.of + " · " + m.points + " Punkte";
    show("verdict");
  }

  function showEnd(m) {
    $("endPlace").textContent = "Platz " + m.place + " von " + m.of;
    $("endPoints").textContent = m.points + " Punkte";
    show("end");
  }

  function gone(text) {
    finished = true;
    forget();
    $("goneText").textContent = text;
    show("gone");
  }

  const handlers = {
    welcome(m) { store("token", m.token); store("code", roomCode()); store("name", m.name); retries = 0; },
    lobby(m) { showWait("Du bist dabei. " + m.players + " Spieler im Raum. Gleich geht's los."); },
    wait(m) { showWait(m.text); },
    round: showRound,
    clock(m) { left = m.left; showTime(); },
    paused(m) {
      paused = m.paused;
      left = m.left;
      $("pausedText").hidden = !paused;
      for (let s = 0; s < 4; ++s) $("slot" + s).disabled = answered || paused || $("slot" + s).classList.contains("removed");
      for (let j = 0; j < 2; ++j) $("joker" + j).disabled = answered || paused || jokerThisRound || $("joker" + j).dataset.spent === "1";
    },
    joker(m) {
      jokerThisRound = true;
      $("joker" + m.side).dataset.spent = "1";
      for (const s of m.removed) { $("slot" + s).classList.add("removed"); $("slot" + s).disabled = true; }
      for (let j = 0; j < 2; ++j) $("joker" + j).disabled = true;
    },
    taken(m) { answered = true; $("slot" + m.slot).classList.add("chosen"); lockAnswers(); },
    verdict: showVerdict,
    end: showEnd,
    removed(m) { gone(m.reason); },
    closed(m) { gone(m.reason); },
    refused(m) {
      if (!$("join").hidden) { showJoin(m.reason); return; }
      if (m.reason === "Dein Platz ist nicht mehr frei.") { forget(); showJoin(m.reason); }
    },
  };

  function connect() {
    socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/ws");
    socket.addEventListener("open", () => {
      const token = stored("token");
      // A seat is taken back in its own room only: the code of another room (the next lesson's)
      // asks for a name anew.
      const sameRoom = stored("code") && (urlCode === "" || urlCode === stored("code"));
      if (token && sameRoom) send({ type: "rejoin", code: stored("code"), token: token });
      else { forget(); showJoin(""); }
    });
    socket.addEventListener("message", (event) => {
      let m;
      try { m = JSON.parse(event.data); } catch (e) { return; }
      if (m && typeof m.type === "string" && Object.hasOwn(handlers, m.type)) handlers[m.type](m);
    });
    socket.addEventListener("close", () => {
      if (finished) return;
      if (!stored("token")) showJoin("Keine Verbindung zum Raum. Neuer Versuch …");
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
    $("joinButton").disabled = true;
    send({ type: "join", code: roomCode(), name: name });
    setTimeout(() => { $("joinButton").disabled = false; }, 1500);
  });
  for (let s = 0; s < 4; ++s) {
    $("slot" + s).addEventListener("click", () => {
      if (answered || paused) return;
      lockAnswers();
      answered = true;
      $("slot" + s).classList.add("chosen");
      send({ type: "answer", token: stored("token"), round: round, slot: s });
    });
  }
  for (let j = 0; j < 2; ++j) {
    $("joker" + j).addEventListener("click", () => {
      if (answered || paused || jokerThisRound) return;
      send({ type: "joker", token: stored("token"), round: round, side: j });
    });
  }
  setInterval(() => {
    if (!$("round").hidden && !paused && left > 0) { left -= 1; if (left % 10 === 0) showTime(); }
  }, 100);

  if (urlCode === "") $("codeRow").hidden = false;
  connect();
})();
