#!/usr/bin/env python3
"""The schedule's and the comparison's .xlsx and .ods files read back in LibreOffice Calc.

Calc opens each file headless (with a profile of its own that recalculates every formula on
loading), and writes every sheet as CSV; each value and each total must equal the program's
own CSV to the cent, the totals must be SUM formulas, and the amounts show in the currency
form asked for.
Usage: spreadsheet_e2e.py PATH_TO_QUORBEL
"""
import csv
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
from decimal import Decimal

PROGRAM = sys.argv[1]

# The loan has a start, an extra amount and one-time payments, so every column is there.
LOAN = """{"format":"quorbel-loan","version":1,"name":"Offer","terms":{
  "loan":"250000","years":"15","rate":"6.125","extra":"150","start":"2027-03",
  "lump":["12:10000","2031-07:2500.55"]}}"""

PROFILE = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"
           xmlns:xs="http://www.w3.org/2001/XMLSchema"
           xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load">
  <prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load">
  <prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
"""

# Comma, double quote, UTF-8, first line 1, default columns, en-US, then: quoted text,
# detect special numbers, "as shown" (given), formulas, no BOM, every sheet to a file.
CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,{},false,false,-1"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run_program(*args):
    done = subprocess.run([PROGRAM, *args], capture_output=True, text=True,
                          env=dict(os.environ, LANG="C.UTF-8", LC_ALL=""), timeout=60)
    if done.returncode != 0:
        fail(f"quorbel {' '.join(args)} ended with {done.returncode}: {done.stderr}")
    return done.stdout


def calc(work, source, shown, outdir, names=("Terms", "Schedule")):
    """Every sheet of `source` as CSV files in `outdir`, by sheet name."""
    os.makedirs(outdir)
    done = subprocess.run(
        ["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless",
         "--norestore", "--nolockcheck", "--convert-to",
         CSV_FILTER.format("true" if shown else "false"), "--outdir", outdir, source],
        capture_output=True, text=True, env=dict(os.environ, HOME=work, TMPDIR=work), timeout=180)
    sheets = {}
    for path in glob.glob(os.path.join(outdir, "*.csv")):
        stem = os.path.splitext(os.path.basename(source))[0]
        name = os.path.basename(path)[len(stem) + 1:-4]
        with open(path, newline="", encoding="utf-8") as f:
            sheets[name] = list(csv.reader(f))
    if set(sheets) != set(names):
        fail(f"Calc made {sorted(sheets)} of {source}: {done.stdout} {done.stderr}")
    return sheets


def cents(text):
    return int((Decimal(text) * 100).to_integral_value())


def month(text):
    """Calc's raw date in en-US, 03/01/2027, as the program's CSV writes it: 2027-03."""
    m = re.fullmatch(r"(\d\d)/01/(\d{4})", text)
    if not m:
        fail(f"{text!r} is no first of a month")
    return f"{m.group(2)}-{m.group(1)}"


def program_csv(args):
    lines = run_program(*args, "--format", "csv").split("\n")
    blank = lines.index("")
    inputs = [line.split(",") for line in lines[:blank]]
    rows = [line.split(",") for line in lines[blank + 1:] if line]
    return inputs, rows


def check_values(label, sheets, inputs, rows):
    terms = sheets["Terms"]
    if len(terms) != len(inputs):
        fail(f"{label}: {len(terms)} terms against {len(inputs)}: {terms}")
    for got, want in zip(terms, inputs):
        values = [v for v in got[1:] if v != ""]
        expected = want[1:]
        if want[0] == "start":
            ok = month(values[0]) == expected[0]
        else:
            ok = [cents(v) for v in values] == [cents(v) for v in expected]
        if not ok:
            fail(f"{label}: term {want} read back as {got}")

    schedule = sheets["Schedule"]
    heading, body, totals = schedule[0], schedule[1:-1], schedule[-1]
    keys = rows[0]
    if len(heading) != len(keys) or len(body) != len(rows) - 1:
        fail(f"{label}: {len(body)} rows of {len(heading)} against {len(rows) - 1} of {len(keys)}")
    for got, want in zip(body, rows[1:]):
        for key, g, w in zip(keys, got, want):
            same = month(g) == w if key == "date" else cents(g) == cents(w)
            if not same:
                fail(f"{label}: {key} {g!r} against {w!r} in {got}")
    if totals[0] != "Total":
        fail(f"{label}: the last line is {totals}")
    for c, key in enumerate(keys):
        if key in ("payment", "interest", "principal", "extra"):
            want = sum(cents(row[c]) for row in rows[1:])
            if cents(totals[c]) != want:
                fail(f"{label}: total {key} {totals[c]} against {want / 100}")
        elif c > 0 and totals[c] != "":
            fail(f"{label}: {key} has a total {totals[c]!r}")


def check_forms(label, sheets, money, date):
    row = sheets["Schedule"][1]
    if not re.fullmatch(money, row[-1]) or (date and not re.fullmatch(date, row[1])):
        fail(f"{label}: shown as {row}")


def check_formulas(work, source):
    """The totals are SUM formulas over the rows above them."""
    outdir = os.path.join(work, "fods-" + os.path.basename(source))
    subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless",
                    "--norestore", "--convert-to", "fods", "--outdir", outdir, source],
                   capture_output=True, env=dict(os.environ, HOME=work, TMPDIR=work), timeout=180)
    content = open(glob.glob(os.path.join(outdir, "*.fods"))[0], encoding="utf-8").read()
    formulas = re.findall(r'table:formula="of:=SUM\(\[\.([A-Z]+)2:\.\1(\d+)\]\)"', content)
    if len(formulas) < 3:
        fail(f"{source}: the totals are no SUM formulas ({formulas})")


# 400,000 over 30 years: 7.0 % without points against 6.5 % with 1.5 points.
OFFERS = {"seven": '"loan":"400000","years":30,"rate":"7.0"',
          "sixfive": '"loan":"400000","years":30,"rate":"6.5","points":"1.5"'}


def check_comparison(work):
    files = []
    for name, terms in OFFERS.items():
        files.append(os.path.join(work, name + ".quorbel"))
        with open(files[-1], "w") as f:
            f.write('{"format":"quorbel-loan","version":1,"name":"%s","terms":{%s}}' % (name, terms))
    lines = run_program("--compare", *files, "--format", "csv").split("\n")
    blank = lines.index("")
    figures = [line.split(",") for line in lines[1:blank]]
    pairs = [line.split(",") for line in lines[blank + 2:] if line]
    for kind in ("xlsx", "ods"):
        source = os.path.join(work, f"comparison.{kind}")
        run_program("--compare", *files, f"--{kind}", source)
        sheets = calc(work, source, False, source + ".raw", ("Loans", "Break-even"))
        loans = sheets["Loans"]
        if loans[0][1:] != list(OFFERS) or len(loans) - 1 != len(figures):
            fail(f"comparison, {kind}: {loans} against {figures}")
        for got, want in zip(loans[1:], figures):
            exact = want[0] in ("apr", "payments")
            same = [Decimal(g) for g in got[1:]] == [Decimal(w) for w in want[1:]] if exact \
                else [cents(g) for g in got[1:]] == [cents(w) for w in want[1:]]
            if not same:
                fail(f"comparison, {kind}: {want[0]} {got} against {want}")
        names = list(OFFERS)
        rows = sheets["Break-even"][1:]
        if len(rows) != len(pairs):
            fail(f"comparison, {kind}: {rows} against {pairs}")
        for got, want in zip(rows, pairs):
            _, a, b, cheaper, month_, saving, months = want
            if got[:3] != [names[int(a)], names[int(b)], names[int(cheaper)]] or \
                    got[3] != month_ or cents(got[4]) != cents(saving) or \
                    Decimal(got[5]) != Decimal(months):
                fail(f"comparison, {kind}: break-even {got} against {want}")


def main():
    work = tempfile.mkdtemp()
    try:
        os.makedirs(os.path.join(work, "profile", "user"))
        with open(os.path.join(work, "profile", "user", "registrymodifications.xcu"), "w") as f:
            f.write(PROFILE)
        loan = os.path.join(work, "offer.quorbel")
        with open(loan, "w") as f:
            f.write(LOAN)
        cases = [
            ("by month", [], r"\$\d{1,3}(,\d{3})*\.\d\d", r"\d{1,2}/\d{4}"),
            ("by year, euro after", ["--by-year", "--currency-symbol", "€", "--currency-format",
                                     "3"], r"\d{1,3}(,\d{3})*\.\d\d €", None),
        ]
        for label, more, money, date in cases:
            args = ["--schedule", "--loan-file", loan, *more]
            inputs, rows = program_csv(args)
            for kind in ("xlsx", "ods"):
                source = os.path.join(work, f"{label.replace(' ', '_')}.{kind}")
                run_program(*args, f"--{kind}", source)
                name = f"{label}, {kind}"
                check_values(name, calc(work, source, False, source + ".raw"), inputs, rows)
                check_forms(name, calc(work, source, True, source + ".shown"), money, date)
                check_formulas(work, source)
        check_comparison(work)
        print("spreadsheet_e2e: every value and total of the .xlsx and .ods files read back "
              "in Calc to the cent")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
