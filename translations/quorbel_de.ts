<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>Results of this calculation cannot be determined using the values you have entered.</source>
        <translation>Die Ergebnisse dieser Berechnung lassen sich mit den eingegebenen Werten nicht ermitteln.</translation>
    </message>
    <message>
        <source>print the payment table instead of opening a window</source>
        <translation>die Ratentabelle ausgeben, statt ein Fenster zu öffnen</translation>
    </message>
    <message>
        <source>print the amortization schedule of the entered cell instead</source>
        <translation>stattdessen den Tilgungsplan der eingegebenen Zelle ausgeben</translation>
    </message>
    <message>
        <source>check for a newer version instead, without a window</source>
        <translation>stattdessen ohne Fenster nach einer neueren Version suchen</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>diesen Text anzeigen</translation>
    </message>
    <message>
        <source>the same</source>
        <translation>dasselbe</translation>
    </message>
    <message>
        <source>the loan, with &quot;.&quot; as decimal point</source>
        <translation>das Darlehen, mit &quot;.&quot; als Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>the term in years</source>
        <translation>die Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>the annual rate in percent</source>
        <translation>der jährliche Zinssatz in Prozent</translation>
    </message>
    <message>
        <source>the loan step (default 1000)</source>
        <translation>die Schrittweite der Darlehensbeträge (Vorgabe 1000)</translation>
    </message>
    <message>
        <source>the rate step (default .25; .333 is one third)</source>
        <translation>die Schrittweite der Zinssätze (Vorgabe .25; .333 ist ein Drittel)</translation>
    </message>
    <message>
        <source>schedule: an extra amount paid with every payment (default 0)</source>
        <translation>Tilgungsplan: eine Sondertilgung mit jeder Rate (Vorgabe 0)</translation>
    </message>
    <message>
        <source>schedule: one line per year instead of one per month</source>
        <translation>Tilgungsplan: eine Zeile je Jahr statt je Monat</translation>
    </message>
    <message>
        <source>how the table is printed (default text)</source>
        <translation>wie die Tabelle ausgegeben wird (Vorgabe text)</translation>
    </message>
    <message>
        <source>update check: the information page (http:// or https://)</source>
        <translation>Update-Suche: die Informationsseite (http:// oder https://)</translation>
    </message>
    <message>
        <source>update check: seconds without data before it gives up</source>
        <translation>Update-Suche: Sekunden ohne Daten, bis sie aufgibt</translation>
    </message>
    <message>
        <source>write the payment chart (with --schedule the schedule) to FILE as PDF</source>
        <translation>die Ratenübersicht (mit --schedule den Tilgungsplan) als PDF in FILE schreiben</translation>
    </message>
    <message>
        <source>the PDF&apos;s paper (default: the default printer&apos;s, or the locale&apos;s)</source>
        <translation>das Papier des PDF (Vorgabe: das des Standarddruckers oder der Ländereinstellung)</translation>
    </message>
    <message>
        <source>the currency symbol</source>
        <translation>das Währungssymbol</translation>
    </message>
    <message>
        <source>the positive currency pattern, 0..3</source>
        <translation>das Muster positiver Geldbeträge, 0..3</translation>
    </message>
    <message>
        <source>the negative currency pattern, 0..15</source>
        <translation>das Muster negativer Geldbeträge, 0..15</translation>
    </message>
    <message>
        <source>the thousands separator</source>
        <translation>das Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>the decimal separator</source>
        <translation>das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>ist keiner der Werte %1</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation>ist keine ganze Zahl ab 0</translation>
    </message>
    <message>
        <source>does not begin with http:// or https://</source>
        <translation>beginnt nicht mit http:// oder https://</translation>
    </message>
    <message>
        <source>is not a number of seconds above 0 and up to 3600</source>
        <translation>ist keine Zahl von Sekunden über 0 und bis 3600</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>unbekannte Option &apos;%1&apos; (siehe --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>--pdf goes with --table or --schedule</source>
        <translation>--pdf gehört zu --table oder --schedule</translation>
    </message>
    <message>
        <source>--paper goes with --pdf</source>
        <translation>--paper gehört zu --pdf</translation>
    </message>
    <message>
        <source>Defaults: --loan %1 --years %2 --rate %3</source>
        <translation>Vorgaben: --loan %1 --years %2 --rate %3</translation>
    </message>
    <message>
        <source>Loan steps: %1</source>
        <translation>Schrittweiten der Darlehensbeträge: %1</translation>
    </message>
    <message>
        <source>Rate steps: %1</source>
        <translation>Schrittweiten der Zinssätze: %1</translation>
    </message>
    <message>
        <source>the locale&apos;s %1; using the United States conventions</source>
        <translation>Ländereinstellung: %1; es gelten die Konventionen der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>ist auch das Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>is also the decimal separator</source>
        <translation>ist auch das Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>print the largest loan a monthly payment buys instead</source>
        <translation>stattdessen das größte Darlehen ausgeben, das eine Monatsrate trägt</translation>
    </message>
    <message>
        <source>schedule: the month of the first payment</source>
        <translation>Tilgungsplan: der Monat der ersten Rate</translation>
    </message>
    <message>
        <source>is not a month written YYYY-MM</source>
        <translation>ist kein Monat in der Form YYYY-MM</translation>
    </message>
    <message>
        <source>schedule: a one-time payment with payment MONTH (or YYYY-MM)</source>
        <translation>Tilgungsplan: eine Einmalzahlung mit der Rate MONTH (oder YYYY-MM)</translation>
    </message>
    <message>
        <source>is not a payment number or YYYY-MM, a colon and an amount</source>
        <translation>ist keine Ratennummer oder YYYY-MM, gefolgt von einem Doppelpunkt und einem Betrag</translation>
    </message>
    <message>
        <source>afford: the monthly payment to spend</source>
        <translation>Finanzierungsrahmen: die Monatsrate, die Sie aufbringen können</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford and --check-update</source>
        <translation>nur eine der Optionen --table, --schedule, --afford und --check-update angeben</translation>
    </message>
    <message>
        <source>%1 goes with --schedule</source>
        <translation>%1 gehört zu --schedule</translation>
    </message>
    <message>
        <source>--lump: &apos;%1&apos; names a month, which needs --start</source>
        <translation>--lump: &apos;%1&apos; nennt einen Monat und braucht daher --start</translation>
    </message>
    <message>
        <source>--payment goes with --afford</source>
        <translation>--payment gehört zu --afford</translation>
    </message>
    <message>
        <source>--afford needs --payment</source>
        <translation>--afford braucht --payment</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --check-update] [options]

Without one of them, opens the Quorbel window; the regional options and --update-url apply there too.
</source>
        <translation>Aufruf: quorbel [--table | --schedule | --afford | --check-update] [Optionen]

Ohne eine davon öffnet sich das Fenster von Quorbel; die Ländereinstellungen und --update-url gelten auch dort.
</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>PaymentTable</name>
    <message>
        <source> Loan / Rate</source>
        <translation> Darlehen / Zins</translation>
    </message>
</context>
<context>
    <name>Regional</name>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>holds a digit</source>
        <translation>enthält eine Ziffer</translation>
    </message>
    <message>
        <source>holds a sign</source>
        <translation>enthält ein Vorzeichen</translation>
    </message>
    <message>
        <source>holds an exponent letter</source>
        <translation>enthält einen Exponentenbuchstaben</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; %3</source>
        <translation>%1 &apos;%2&apos; %3</translation>
    </message>
    <message>
        <source>currency symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>thousands separator</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>ist auch das Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>monetary thousands separator</source>
        <translation>Tausendertrennzeichen für Geldbeträge</translation>
    </message>
    <message>
        <source>monetary decimal separator</source>
        <translation>Dezimaltrennzeichen für Geldbeträge</translation>
    </message>
    <message>
        <source>is also the monetary thousands separator</source>
        <translation>ist auch das Tausendertrennzeichen für Geldbeträge</translation>
    </message>
</context>
</TS>
