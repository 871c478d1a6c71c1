"""One whole attempt at the boxing quiz, read and played through AT-SPI as a screen reader would:

    proba.py PROGRAM

Starts PROGRAM, opens "BOKS" by its button's press action (every button pressed must read, in
Qt's own words, as a "przycisk" whose action "Przełącza akcję"), reads the quiz window's tree,
answers all ten questions by the answer buttons' press actions, and after each one waits for the
changed counter's name to be announced and checks that the counters and the strip cell agree with
each other. At the end box it checks that the box is an alert and that the answer buttons under it
do nothing, dismisses it by its "OK", leaves with "Zakończ Test" and ends the program with "Koniec
Programu". Prints what the reader read; exits 1 at the first thing that is not as it should be.

Needs a display, a session bus with the accessibility bus behind it, QT_LINUX_ACCESSIBILITY_ALWAYS_ON
and Debian's python3-pyatspi: the wrapper `uruchom` sets all of that up.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CZAS = 30  # seconds for anything to happen before the run is given up
LICZNIK = re.compile(r"^(dobrze|źle|czas) (\d+)$")
KOMORKA = re.compile(r"^Pytanie (\d+): (dobrze|źle|bez odpowiedzi)$")
PRZYCISKI_OKNA = ("Od Początku", "Zakończ Test")


class Blad(Exception):
    pass


ogloszenia = []  # names announced through object:property-change:accessible-name


def przy_zmianie_nazwy(zdarzenie):
    try:
        ogloszenia.append(zdarzenie.source.name)
    except Exception:  # the object may be gone by the time the event is handled
        pass


def czekaj(warunek, co):
    """Runs the client's main loop until warunek() gives something, and returns it."""
    kontekst = GLib.MainContext.default()
    koniec = time.monotonic() + CZAS
    blad = ""
    while time.monotonic() < koniec:
        while kontekst.pending():
            kontekst.iteration(False)
        # An object can go between listing and reading it, as a closed message box does.
        try:
            wynik = warunek()
        except GLib.GError as e:
            wynik, blad = None, f" (last: {e.message})"
        if wynik:
            return wynik
        time.sleep(0.02)
    raise Blad(f"still waiting for {co} after {CZAS} s{blad}")


def dzieci(obiekt):
    return [obiekt.getChildAtIndex(i) for i in range(obiekt.childCount)]


def potomkowie(obiekt):
    wszystkie = []
    for dziecko in dzieci(obiekt):
        if dziecko is not None:
            wszystkie.append(dziecko)
            wszystkie.extend(potomkowie(dziecko))
    return wszystkie


def aplikacja():
    for a in dzieci(pyatspi.Registry.getDesktop(0)):
        if a is not None and a.name == "Trofeusz":
            return a
    return None


def okno(app, rola, poczatek=""):
    """The shown window of that role whose caption begins so. A window that has been shown once
    stays among the application's children, hidden, when it closes; one just destroyed, such as
    a message box, may still be listed as nothing."""
    for o in dzieci(app):
        if (o is not None and o.getRole() == rola and o.name.startswith(poczatek)
                and o.getState().contains(pyatspi.STATE_SHOWING)):
            return o
    return None


def nacisnij(obiekt):
    akcja = obiekt.queryAction()
    nazwy = [akcja.getName(i) for i in range(akcja.nActions)]
    if "Press" not in nazwy:
        raise Blad(f"{obiekt.name!r} has no press action, only {nazwy}")
    i = nazwy.index("Press")
    # Qt's own words for a button and its action reach the reader in Polish, as the program's do.
    slowa = (obiekt.getLocalizedRoleName(), akcja.getDescription(i))
    if slowa != ("przycisk", "Przełącza akcję"):
        raise Blad(f"{obiekt.name!r} reads as {slowa}")
    akcja.doAction(i)


def przeczytaj(okno_testu):
    """What a screen reader finds in a quiz window, sorted by what each object is."""
    ekran = {"tytul": okno_testu.name, "odpowiedzi": [], "liczniki": {}, "pasek": {},
             "etykiety": [], "pytanie": []}
    for o in potomkowie(okno_testu):
        rola, nazwa = o.getRole(), o.name
        if rola == pyatspi.ROLE_PUSH_BUTTON:
            if nazwa not in PRZYCISKI_OKNA:
                ekran["odpowiedzi"].append(o)
        elif rola == pyatspi.ROLE_LABEL:
            if m := LICZNIK.match(nazwa):
                ekran["liczniki"][m[1]] = int(m[2])
            elif m := KOMORKA.match(nazwa):
                ekran["pasek"][int(m[1])] = m[2]
            elif nazwa in ("dobrze", "źle", "czas"):
                ekran["etykiety"].append(nazwa)
            else:
                ekran["pytanie"].append(nazwa)
    return ekran


def sprawdz(warunek, opis):
    if not warunek:
        raise Blad(opis)


def odczytaj(wiersz):
    print(wiersz, flush=True)


def proba(program):
    pyatspi.Registry.registerEventListener(przy_zmianie_nazwy,
                                           "object:property-change:accessible-name")
    app = czekaj(aplikacja, "the application Trofeusz on the accessibility bus")
    glowne = czekaj(lambda: okno(app, pyatspi.ROLE_FRAME, "Trofeusz"), "the main window")
    boks = [o for o in potomkowie(glowne)
            if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "BOKS"]
    sprawdz(len(boks) == 1, "no one button BOKS in the main window")
    sprawdz(not any(o.getRole() == pyatspi.ROLE_IMAGE for o in potomkowie(glowne)),
            "the background picture is visible to a screen reader")
    odczytaj(f"[okno] {glowne.name}; [przycisk] BOKS: naciśnięty")
    nacisnij(boks[0])

    test = czekaj(lambda: okno(app, pyatspi.ROLE_FRAME, "Boks . Pytanie1/10"), "the quiz window")
    ekran = przeczytaj(test)
    sprawdz(ekran["etykiety"] == ["dobrze", "źle", "czas"], f"labels {ekran['etykiety']}")
    sprawdz(ekran["liczniki"] == {"dobrze": 0, "źle": 0, "czas": 0},
            f"counters at the start {ekran['liczniki']}")
    sprawdz(ekran["pasek"] == {n: "bez odpowiedzi" for n in range(1, 11)},
            f"strip at the start {ekran['pasek']}")

    dobrze = zle = 0
    for nr in range(1, 11):
        ekran = przeczytaj(test)
        sprawdz(ekran["tytul"] == f"Boks . Pytanie{nr}/10", f"caption {ekran['tytul']!r}")
        sprawdz(len(ekran["pytanie"]) == 1 and ekran["pytanie"][0], f"question {ekran['pytanie']}")
        sprawdz(len(ekran["odpowiedzi"]) == 3, f"answer buttons {len(ekran['odpowiedzi'])}")
        odczytaj(f"[okno] {ekran['tytul']}")
        odczytaj(f"  [tekst] {ekran['pytanie'][0]}")
        for o in ekran["odpowiedzi"]:
            odczytaj(f"  [przycisk] {o.name}")
        # Answers 1, 2, 3, 1, ...: some right, some wrong, whichever they turn out to be.
        wybrana = ekran["odpowiedzi"][(nr - 1) % 3]
        odczytaj(f"  naciśnięty: {wybrana.name}")
        del ogloszenia[:]
        if nr < 10:
            nacisnij(wybrana)
            nowy = czekaj(lambda: okno(app, pyatspi.ROLE_FRAME, f"Boks . Pytanie{nr + 1}/10"),
                          f"question {nr + 1}")
            sprawdz(nowy == test, "the next question came in another window")
            licznik = czekaj(lambda: [n for n in ogloszenia if LICZNIK.match(n)
                                      and not n.startswith("czas")], "a counter's new name")
            ekran = przeczytaj(test)
            dobra = ekran["pasek"][nr] == "dobrze"
            dobrze, zle = dobrze + dobra, zle + (not dobra)
            sprawdz(ekran["pasek"][nr] in ("dobrze", "źle"), f"cell {nr}: {ekran['pasek'][nr]}")
            sprawdz(ekran["liczniki"]["dobrze"] == dobrze and ekran["liczniki"]["źle"] == zle,
                    f"counters {ekran['liczniki']} after {dobrze} right, {zle} wrong")
            oczekiwany = f"dobrze {dobrze}" if dobra else f"źle {zle}"
            sprawdz(oczekiwany in licznik, f"announced {licznik}, not {oczekiwany!r}")
            sprawdz(f"Pytanie {nr}: {ekran['pasek'][nr]}" in ogloszenia,
                    f"cell {nr} not announced: {ogloszenia}")
            odczytaj(f"  ogłoszone: Pytanie {nr}: {ekran['pasek'][nr]}; {oczekiwany}; "
                     f"czas {ekran['liczniki']['czas']}")
            continue

        nacisnij(wybrana)
        pudlo = czekaj(lambda: okno(app, pyatspi.ROLE_ALERT), "the end box, an alert")
        teksty = [o.name for o in potomkowie(pudlo) if o.getRole() == pyatspi.ROLE_LABEL and o.name]
        ok = [o for o in potomkowie(pudlo) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        sprawdz(pudlo.name == "Trofeusz", f"the box is captioned {pudlo.name!r}")
        sprawdz(len(teksty) == 1 and teksty[0].startswith(("Bezbłędnie.", "Koniec pytań.")),
                f"the box says {teksty}")
        sprawdz([o.name for o in ok] == ["OK"], f"the box's buttons {[o.name for o in ok]}")
        pod_pudlem = przeczytaj(test)
        dobra = pod_pudlem["pasek"][10] == "dobrze"
        dobrze, zle = dobrze + dobra, zle + (not dobra)
        sprawdz(pod_pudlem["liczniki"]["dobrze"] == dobrze and
                pod_pudlem["liczniki"]["źle"] == zle,
                f"counters under the box {pod_pudlem['liczniki']}")
        odczytaj(f"  ogłoszone: Pytanie 10: {pod_pudlem['pasek'][10]}; "
                 f"dobrze {dobrze}; źle {zle}")
        odczytaj(f"[alert] {pudlo.name}: {teksty[0]} [przycisk] OK")
        # A click could not reach the window under the box: a press there does nothing either.
        for o in pod_pudlem["odpowiedzi"]:
            nacisnij(o)
        sprawdz(przeczytaj(test)["pasek"] == pod_pudlem["pasek"] and
                przeczytaj(test)["liczniki"] == pod_pudlem["liczniki"],
                "a press under the end box answered")
        nacisnij(ok[0])
        czekaj(lambda: okno(app, pyatspi.ROLE_ALERT) is None, "the end box to go")
        odczytaj("  naciśnięty: OK")

    if dobrze < 10:
        test = czekaj(lambda: okno(app, pyatspi.ROLE_FRAME, "Boks . Pytanie1/10"),
                      "question 1 again")
        czekaj(lambda: przeczytaj(test)["liczniki"] == {"dobrze": 0, "źle": 0, "czas": 0},
               "the counters back at 0")
        odczytaj(f"[okno] {test.name}; dobrze 0; źle 0; czas 0")
        zakoncz = [o for o in potomkowie(test) if o.name == "Zakończ Test"]
        nacisnij(zakoncz[0])
        odczytaj("  naciśnięty: Zakończ Test")
    czekaj(lambda: okno(app, pyatspi.ROLE_FRAME, "Boks") is None, "the quiz window to close")
    koniec = [o for o in potomkowie(glowne) if o.name == "Koniec Programu"]
    nacisnij(koniec[0])
    odczytaj("[okno] Trofeusz; naciśnięty: Koniec Programu")


def main():
    program = subprocess.Popen([sys.argv[1]])
    try:
        proba(program)
        kod = program.wait(timeout=CZAS)
        sprawdz(kod == 0, f"the program ended with {kod}")
    except Blad as blad:
        print(f"FAIL: {blad}", file=sys.stderr)
        return 1
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
