<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Afford</name>
    <message>
        <source>A payment of %1 buys no loan: the payment must be at least %2.</source>
        <translation>Eine Rate von %1 trägt kein Darlehen: Die Rate muss mindestens %2 betragen.</translation>
    </message>
    <message>
        <source>There is no loan for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>Für eine Laufzeit von %1 Jahren gibt es kein Darlehen: Die Laufzeit muss eine ganze Zahl von Jahren von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 for %2 at %3 buys a loan of up to %4</source>
        <translation>Mit einer Monatsrate von %1 lässt sich über %2 zu %3 ein Darlehen von bis zu %4 finanzieren</translation>
    </message>
    <message>
        <source>Term / Rate</source>
        <translation>Laufzeit / Zins</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Mit einer Rate von %1 im Monat ließe sich zu %2 über %n Jahr mehr finanzieren als das größte Darlehen, das dieses Programm berechnet, %3.</numerusform>
            <numerusform>Mit einer Rate von %1 im Monat ließe sich zu %2 über %n Jahre mehr finanzieren als das größte Darlehen, das dieses Programm berechnet, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Mit einer Rate von %1 im Monat lässt sich zu %2 über %n Jahr kein Darlehen finanzieren.</numerusform>
            <numerusform>Mit einer Rate von %1 im Monat lässt sich zu %2 über %n Jahre kein Darlehen finanzieren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month leaves %3 for the loan&apos;s payment, which buys nothing.</source>
        <translation>Nach der Regel %1 lässt ein Einkommen von %2 im Monat %3 für die Rate des Darlehens, das trägt kein Darlehen.</translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month allows %3 for housing</source>
        <translation>Nach der Regel %1 erlaubt ein Einkommen von %2 im Monat %3 für das Wohnen</translation>
    </message>
    <message>
        <source> after other debts of %1</source>
        <translation> nach anderen Schulden von %1</translation>
    </message>
    <message>
        <source>, %1 of it for taxes, insurance and dues</source>
        <translation>, davon %1 für Steuern, Versicherung und Hausgeld</translation>
    </message>
    <message>
        <source>The rule %1 is not 28/36 or a percent of income above 0 up to 100.</source>
        <translation>Die Regel %1 ist weder 28/36 noch ein Prozentsatz des Einkommens über 0 bis 100.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Mit einer Rate von %1 ließe sich zu %2 über %n Jahr mehr finanzieren als das größte Darlehen, das dieses Programm berechnet, %3.</numerusform>
            <numerusform>Mit einer Rate von %1 ließe sich zu %2 über %n Jahre mehr finanzieren als das größte Darlehen, das dieses Programm berechnet, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Mit einer Rate von %1 lässt sich zu %2 über %n Jahr kein Darlehen finanzieren.</numerusform>
            <numerusform>Mit einer Rate von %1 lässt sich zu %2 über %n Jahre kein Darlehen finanzieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 payment of %2 for %3 at %4 buys a loan of up to %5</source>
        <translation>Eine Rate (%1) von %2 über %3 zu %4 trägt ein Darlehen von bis zu %5</translation>
    </message>
    <message>
        <source> (compounded %1)</source>
        <translation> (Zinsen %1 verrechnet)</translation>
    </message>
</context>
<context>
    <name>Apr</name>
    <message>
        <source>No rate makes the payments equal to the advances.</source>
        <translation>Kein Zinssatz macht die Zahlungen den Auszahlungen gleich.</translation>
    </message>
    <message>
        <source>The payments do not repay the advances.</source>
        <translation>Die Zahlungen tilgen die Auszahlungen nicht.</translation>
    </message>
    <message>
        <source>Line %1 of the flows: %2</source>
        <translation>Zeile %1 der Zahlungsströme: %2</translation>
    </message>
    <message>
        <source>A transaction needs an advance and a payment.</source>
        <translation>Ein Geschäft braucht eine Auszahlung und eine Zahlung.</translation>
    </message>
    <message>
        <source>A payment on %1 comes before the first advance.</source>
        <translation>Eine Zahlung am %1 liegt vor der ersten Auszahlung.</translation>
    </message>
    <message>
        <source>not a date, an amount and advance or payment</source>
        <translation>kein Datum, Betrag und advance oder payment</translation>
    </message>
    <message>
        <source>the date is not a day written YYYY-MM-DD</source>
        <translation>das Datum ist kein Tag der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>the amount is not above 0 with at most two decimals</source>
        <translation>der Betrag ist nicht größer als 0 mit höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>the kind is neither advance nor payment</source>
        <translation>die Art ist weder advance noch payment</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MB.</source>
        <translation>Die Datei %1 ist größer als 16 MB.</translation>
    </message>
    <message>
        <source>Amount financed: %1</source>
        <translation>Nettodarlehensbetrag: %1</translation>
    </message>
    <message>
        <source>Finance charge: %1</source>
        <translation>Kreditkosten: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1</source>
        <translation>Summe der Zahlungen: %1</translation>
    </message>
    <message>
        <source>Annual percentage rate: %1% (%2), US actuarial method</source>
        <translation>Effektiver Jahreszins: %1&#xa0;% (%2), versicherungsmathematische Methode der USA</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge: %1% (%2), EU method</source>
        <translation>Effektiver Jahreszins: %1&#xa0;% (%2), Methode der EU</translation>
    </message>
    <message>
        <source>Prepaid finance charges: %1</source>
        <translation>Im Voraus bezahlte Kreditkosten: %1</translation>
    </message>
    <message>
        <source>Of them interest before the first period: %1</source>
        <translation>Davon Zinsen vor der ersten Periode: %1</translation>
    </message>
    <message>
        <source>%1 payment of %2, payment %3</source>
        <translation>%1 Zahlung von %2, Zahlung %3</translation>
    </message>
    <message>
        <source>%1 payments of %2 from payment %3</source>
        <translation>%1 Zahlungen von %2 ab Zahlung %3</translation>
    </message>
    <message>
        <source>Unit period: %1</source>
        <translation>Periode: %1</translation>
    </message>
    <message>
        <source>The money is advanced on %1, not before the first payment on %2.</source>
        <translation>Das Geld wird am %1 ausgezahlt, nicht vor der ersten Zahlung am %2.</translation>
    </message>
    <message>
        <source>The points and fees leave nothing financed.</source>
        <translation>Nach Punkten und Gebühren bleibt nichts finanziert.</translation>
    </message>
    <message>
        <source>Loan amount: %1</source>
        <translation>Darlehensbetrag: %1</translation>
    </message>
</context>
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
        <extracomment>--help&apos;s line for -h: it does the same as --help.</extracomment>
        <translation>dasselbe</translation>
    </message>
    <message>
        <source>the loan, with &quot;.&quot; as decimal point</source>
        <translation>das Darlehen, mit „.“ als Dezimaltrennzeichen</translation>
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
        <translation>Tilgungsplan: eine monatliche Zusatztilgung, mit jeder Rate gezahlt (Vorgabe 0)</translation>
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
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>unbekannte Option „%1“ (siehe --help)</translation>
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
        <source>schedule: a one-time payment with payment MONTH (or YYYY-MM)</source>
        <translation>Tilgungsplan: eine Sondertilgung mit der Rate MONTH (oder YYYY-MM)</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>Namen und Version des Programms ausgeben</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>no display to open the window on; use --table to print the payment table instead</source>
        <translation>kein Bildschirm, auf dem sich das Fenster öffnen ließe; mit --table wird stattdessen die Ratentabelle ausgegeben</translation>
    </message>
    <message>
        <source>update check: the seconds the whole check may take (default 30)</source>
        <translation>Update-Suche: die Sekunden, die die ganze Suche dauern darf (Vorgabe 30)</translation>
    </message>
    <message>
        <source>is not a number of seconds from 0.001 to 3600</source>
        <translation>ist keine Zahl von Sekunden von 0.001 bis 3600</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 gehört zu %2</translation>
    </message>
    <message>
        <source>--funded needs --start</source>
        <translation>--funded braucht --start</translation>
    </message>
    <message>
        <source>--mi needs --price or --mi-months</source>
        <translation>--mi braucht --price oder --mi-months</translation>
    </message>
    <message>
        <source>use --payment or --income, not both</source>
        <translation>--payment oder --income angeben, nicht beide</translation>
    </message>
    <message>
        <source>is not an amount from 0 up to 10,000,000,000.00</source>
        <translation>ist kein Betrag von 0 bis unter 10.000.000.000,00</translation>
    </message>
    <message>
        <source>is not a percent from 0 to 100</source>
        <translation>ist kein Prozentsatz von 0 bis 100</translation>
    </message>
    <message>
        <source>print the loan&apos;s annual percentage rate instead</source>
        <translation>stattdessen den effektiven Jahreszins des Darlehens ausgeben</translation>
    </message>
    <message>
        <source>apr: of the date,amount,advance|payment rows in FILE</source>
        <translation>apr: der Zeilen date,amount,advance|payment in FILE</translation>
    </message>
    <message>
        <source>apr: the flows&apos; unit period (default month)</source>
        <translation>apr: die Periode der Zahlungsströme (Vorgabe month)</translation>
    </message>
    <message>
        <source>apr: the US actuarial rate or the EU effective rate (default us)</source>
        <translation>apr: der versicherungsmathematische Zins der USA oder der effektive Zins der EU (Vorgabe us)</translation>
    </message>
    <message>
        <source>apr: points paid at closing, in percent</source>
        <translation>apr: beim Abschluss bezahlte Punkte, in Prozent</translation>
    </message>
    <message>
        <source>apr: other prepaid finance charges</source>
        <translation>apr: andere im Voraus bezahlte Kreditkosten</translation>
    </message>
    <message>
        <source>apr: the day the money is advanced (with --start)</source>
        <translation>apr: der Tag der Auszahlung (mit --start)</translation>
    </message>
    <message>
        <source>is not a day written YYYY-MM-DD</source>
        <translation>ist kein Tag der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>the property tax, a year</source>
        <translation>die Grundsteuer, im Jahr</translation>
    </message>
    <message>
        <source>the homeowner&apos;s insurance, a year</source>
        <translation>die Gebäudeversicherung, im Jahr</translation>
    </message>
    <message>
        <source>the homeowners&apos; association dues, a month</source>
        <translation>das Hausgeld der Eigentümergemeinschaft, im Monat</translation>
    </message>
    <message>
        <source>the mortgage insurance, a month</source>
        <translation>die Hypothekenversicherung, im Monat</translation>
    </message>
    <message>
        <source>the home&apos;s original value: mortgage insurance ends at 78 % of it</source>
        <translation>der ursprüngliche Wert des Hauses: die Hypothekenversicherung endet bei 78 % davon</translation>
    </message>
    <message>
        <source>is not an amount above 0</source>
        <translation>ist kein Betrag über 0</translation>
    </message>
    <message>
        <source>the number of payments with mortgage insurance instead</source>
        <translation>stattdessen die Zahl der Zahlungen mit Hypothekenversicherung</translation>
    </message>
    <message>
        <source>afford: the gross income, a month</source>
        <translation>afford: das Bruttoeinkommen, im Monat</translation>
    </message>
    <message>
        <source>afford: other debts paid a month</source>
        <translation>afford: andere Schulden, im Monat</translation>
    </message>
    <message>
        <source>afford: the lender&apos;s rule on income (default 28/36)</source>
        <translation>afford: die Regel des Kreditgebers zum Einkommen (Vorgabe 28/36)</translation>
    </message>
    <message>
        <source>is not 28/36 or a percent of income above 0 up to 100</source>
        <translation>ist weder 28/36 noch ein Prozentsatz des Einkommens über 0 bis 100</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford, --apr and --check-update</source>
        <translation>nur eine der Optionen --table, --schedule, --afford, --apr und --check-update angeben</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford and --apr</source>
        <translation>nur eine der Optionen --table, --schedule, --afford und --apr angeben</translation>
    </message>
    <message>
        <source>--afford needs --payment or --income</source>
        <translation>--afford braucht --payment oder --income</translation>
    </message>
    <message>
        <source>compare the two to four loan files given instead</source>
        <translation>stattdessen die zwei bis vier angegebenen Darlehensdateien vergleichen</translation>
    </message>
    <message>
        <source>take the terms from a loan file; other options override them</source>
        <translation>die Konditionen aus einer Darlehensdatei nehmen; andere Optionen gehen ihnen vor</translation>
    </message>
    <message>
        <source>--compare goes without another mode</source>
        <translation>--compare geht nicht zusammen mit einer anderen Betriebsart</translation>
    </message>
    <message>
        <source>--compare takes two to four loan files</source>
        <translation>--compare nimmt zwei bis vier Darlehensdateien</translation>
    </message>
    <message>
        <source>--loan-file goes with one loan, not with loan files given as arguments</source>
        <translation>--loan-file gehört zu einem Darlehen, nicht zu als Argumente angegebenen Darlehensdateien</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr | --check-update] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options and --update-url apply there too.
</source>
        <translation>Aufruf: quorbel [--table | --schedule | --afford | --apr | --check-update] [Optionen]
       quorbel --compare FILE FILE [FILE FILE] [Optionen]
       quorbel [Optionen] [FILE]

Ohne Betriebsart öffnet sich das Quorbel-Fenster, mit der Darlehensdatei FILE, falls angegeben; die regionalen Optionen und --update-url gelten auch dort.
</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options apply there too.
</source>
        <translation>Aufruf: quorbel [--table | --schedule | --afford | --apr] [Optionen]
       quorbel --compare FILE FILE [FILE FILE] [Optionen]
       quorbel [Optionen] [FILE]

Ohne Betriebsart öffnet sich das Quorbel-Fenster, mit der Darlehensdatei FILE, falls angegeben; die regionalen Optionen gelten auch dort.
</translation>
    </message>
    <message>
        <source>is not a whole number from %1 to 9999</source>
        <translation>ist keine ganze Zahl von %1 bis 9999</translation>
    </message>
    <message>
        <source>is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number</source>
        <translation>ist keine Ratennummer, YYYY-MM oder YYYY-MM-DD, ein Doppelpunkt und eine Zahl</translation>
    </message>
    <message>
        <source>schedule: the month (or day) of the first payment</source>
        <translation>Tilgungsplan: der Monat (oder Tag) der ersten Rate</translation>
    </message>
    <message>
        <source>is not a month written YYYY-MM or a day YYYY-MM-DD</source>
        <translation>ist kein Monat in der Form YYYY-MM und kein Tag in der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>schedule: after a one-time payment, a lower payment instead of a shorter loan</source>
        <translation>Tilgungsplan: nach einer Sondertilgung eine niedrigere Rate statt einer kürzeren Laufzeit</translation>
    </message>
    <message>
        <source>afford: the payment to spend; schedule: the payment made instead of the level one; solve: the payment</source>
        <translation>Finanzierung: die verfügbare Rate; Tilgungsplan: die gezahlte Rate statt der gleichbleibenden; Zinssuche: die Rate</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly, accelerated-biweekly or accelerated-weekly</source>
        <translation>monthly (Vorgabe), semi-monthly, biweekly, weekly, accelerated-biweekly oder accelerated-weekly</translation>
    </message>
    <message>
        <source>how the rate compounds: payment (default, with each payment), monthly, semi-annual or annual</source>
        <translation>wie oft die Zinsen verrechnet werden: payment (Vorgabe, mit jeder Rate), monthly, semi-annual oder annual</translation>
    </message>
    <message>
        <source>schedule: the annual rate from payment PAYMENT (or a date) on; the payment is worked out again</source>
        <translation>Tilgungsplan: der Jahreszins ab der Rate PAYMENT (oder einem Datum); die Rate wird neu berechnet</translation>
    </message>
    <message>
        <source>schedule: a rate change keeps the payment and moves the term</source>
        <translation>Tilgungsplan: bei einer Zinsänderung bleibt die Rate und die Laufzeit ändert sich</translation>
    </message>
    <message>
        <source>schedule: the years of a fixed rate; the balance then owed is shown</source>
        <translation>Tilgungsplan: die Jahre der Zinsbindung; die dann verbleibende Restschuld wird gezeigt</translation>
    </message>
    <message>
        <source>schedule: instead of --years, the payment repays PCT% of the loan in the first year besides the interest</source>
        <translation>Tilgungsplan: statt --years tilgt die Rate im ersten Jahr neben den Zinsen PCT% des Darlehens</translation>
    </message>
    <message>
        <source>is not a percentage above 0 and up to 100</source>
        <translation>ist kein Prozentsatz über 0 und bis 100</translation>
    </message>
    <message>
        <source>schedule: the first N payments pay the interest alone</source>
        <translation>Tilgungsplan: die ersten N Raten zahlen nur die Zinsen</translation>
    </message>
    <message>
        <source>schedule: the balance is due with the last payment of year N</source>
        <translation>Tilgungsplan: die Restschuld ist mit der letzten Rate des Jahres N fällig</translation>
    </message>
    <message>
        <source>print the annual rate whose level payment is the --payment</source>
        <translation>den Jahreszins ausgeben, dessen gleichbleibende Rate die --payment ist</translation>
    </message>
    <message>
        <source>--solve goes with none of --table, --schedule, --afford and --apr</source>
        <translation>--solve gehört zu keiner der Optionen --table, --schedule, --afford und --apr</translation>
    </message>
    <message>
        <source>--solve needs --payment</source>
        <translation>--solve braucht --payment</translation>
    </message>
    <message>
        <source>--initial-repayment takes the place of --years</source>
        <translation>--initial-repayment tritt an die Stelle von --years</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --payment</source>
        <translation>nur eine der Optionen --initial-repayment und --payment angeben</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --interest-only</source>
        <translation>nur eine der Optionen --initial-repayment und --interest-only angeben</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names a month, which needs --start</source>
        <translation>%1: „%2“ nennt einen Monat, dafür ist --start nötig</translation>
    </message>
    <message>
        <source>is before the first payment</source>
        <translation>liegt vor der ersten Rate</translation>
    </message>
    <message>
        <source>leaves no payment to repay the loan in a term of %1 payments</source>
        <translation>lässt in einer Laufzeit von %1 Raten keine Rate zur Tilgung übrig</translation>
    </message>
    <message>
        <source>is after the term of %1 years</source>
        <translation>liegt nach der Laufzeit von %1 Jahren</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .xlsx spreadsheet</source>
        <translation>Tilgungsplan oder Vergleich: ihn als .xlsx-Tabelle in FILE schreiben</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .ods spreadsheet</source>
        <translation>Tilgungsplan oder Vergleich: ihn als .ods-Tabelle in FILE schreiben</translation>
    </message>
    <message>
        <source>%1 goes with --schedule or --compare</source>
        <translation>%1 gehört zu --schedule oder --compare</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>its refinances go back too far</source>
        <translation>seine Umschuldungen reichen zu weit zurück</translation>
    </message>
    <message>
        <source>the loan it refinances has no first payment (&quot;start&quot;) to count the months from</source>
        <translation>das Darlehen, das es umschuldet, hat keine erste Rate („start“), von der aus die Monate gezählt werden</translation>
    </message>
    <message>
        <source>the loan it refinances has no payment in %1</source>
        <translation>das Darlehen, das es umschuldet, hat im Monat %1 keine Rate</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Total monthly cost</source>
        <translation>Monatliche Kosten insgesamt</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Abschlusskosten</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen insgesamt</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Insgesamt gezahlt</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Zurückgezahlt in</translation>
    </message>
    <message>
        <source>Balance after 5 years</source>
        <translation>Restschuld nach 5 Jahren</translation>
    </message>
    <message>
        <source>Balance after 10 years</source>
        <translation>Restschuld nach 10 Jahren</translation>
    </message>
    <message>
        <source>%1: both cost the same in the end.</source>
        <translation>%1: Am Ende kosten beide gleich viel.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from the start.</source>
        <translation>%1: %2 kostet von Anfang an weniger.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from payment %3 on.</source>
        <translation>%1: %2 kostet ab Rate %3 weniger.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its higher closing costs in %2 months.</source>
        <translation>Seine Ersparnis von %1 im Monat gleicht seine höheren Abschlusskosten in %2 Monaten aus.</translation>
    </message>
    <message>
        <source>It saves %1 a month.</source>
        <translation>Es spart %1 im Monat.</translation>
    </message>
    <message>
        <source>%1 refinances %2 in %3, when %4 is owed.</source>
        <translation>%1 schuldet %2 im Monat %3 um, wenn noch %4 geschuldet werden.</translation>
    </message>
    <message>
        <source>It never costs less than keeping the old loan.</source>
        <translation>Es kostet nie weniger, als das alte Darlehen zu behalten.</translation>
    </message>
    <message>
        <source>Its costs are repaid with payment %1.</source>
        <translation>Seine Kosten sind mit der Rate %1 ausgeglichen.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its closing costs in %2 months.</source>
        <translation>Seine Ersparnis von %1 im Monat gleicht seine Abschlusskosten in %2 Monaten aus.</translation>
    </message>
    <message>
        <source>* the lowest</source>
        <translation>* der niedrigste Wert</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Verglichen mit</translation>
    </message>
    <message>
        <source>Cheaper</source>
        <translation>Günstiger</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Monatliche Ersparnis</translation>
    </message>
    <message>
        <source>Months to repay the costs</source>
        <translation>Monate bis die Kosten zurückgezahlt sind</translation>
    </message>
    <message>
        <source>keeping the old loan</source>
        <translation>das alte Darlehen behalten</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Loan Comparison</source>
        <translation>Darlehensvergleich</translation>
    </message>
</context>
<context>
    <name>Compounding</name>
    <message>
        <source>with each payment</source>
        <translation>mit jeder Rate</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>semi-annually</source>
        <translation>halbjährlich</translation>
    </message>
    <message>
        <source>annually</source>
        <translation>jährlich</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Costs</name>
    <message>
        <source>Mortgage insurance needs the home&apos;s value or the number of its months.</source>
        <translation>Die Hypothekenversicherung braucht den Wert des Hauses oder die Zahl ihrer Monate.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ErrorDispatch</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
    <name>HelpFile</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>the context id must be a whole number from 0 to 2147483647</source>
        <translation>die Kontextnummer muss eine ganze Zahl von 0 bis 2147483647 sein</translation>
    </message>
    <message>
        <source>a link &quot;[[&quot; is not closed by &quot;]]&quot;</source>
        <translation>ein Verweis „[[“ wird nicht mit „]]“ geschlossen</translation>
    </message>
    <message>
        <source>a link must start with a context id</source>
        <translation>ein Verweis muss mit einer Kontextnummer beginnen</translation>
    </message>
    <message>
        <source>a link has an empty text</source>
        <translation>ein Verweis hat einen leeren Text</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <translation>Die Hilfedatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>text before the first topic</source>
        <translation>Text vor dem ersten Thema</translation>
    </message>
    <message>
        <source>@%1 belongs before the first topic</source>
        <translation>@%1 gehört vor das erste Thema</translation>
    </message>
    <message>
        <source>@%1 is given twice</source>
        <translation>@%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>topic %1 is defined twice</source>
        <translation>Thema %1 ist zweimal definiert</translation>
    </message>
    <message>
        <source>@%1 outside a topic</source>
        <translation>@%1 außerhalb eines Themas</translation>
    </message>
    <message>
        <source>the topic has a second title</source>
        <translation>das Thema hat einen zweiten Titel</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>der Titel ist leer</translation>
    </message>
    <message>
        <source>unknown directive @%1</source>
        <translation>unbekannte Anweisung @%1</translation>
    </message>
    <message>
        <source>the topic has no @title</source>
        <translation>das Thema hat keinen @title</translation>
    </message>
    <message>
        <source>the link names topic %1, which does not exist</source>
        <translation>der Verweis nennt das Thema %1, das es nicht gibt</translation>
    </message>
</context>
<context>
    <name>HttpCli</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>Seit %1 Sekunden keine Daten empfangen</translation>
    </message>
    <message>
        <source>Too many redirects (more than %1)</source>
        <translation>Zu viele Weiterleitungen (mehr als %1)</translation>
    </message>
    <message>
        <source>Redirect to %1 refused</source>
        <translation>Weiterleitung nach %1 abgelehnt</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Wunsch abgebrochen</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>Das Dokument ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Cannot write the document: %1</source>
        <translation>Das Dokument kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Die HTTP-Komponente ist beschäftigt</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP</source>
        <translation>Die Antwort des Servers ist kein HTTP</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large: its head passed %1 bytes</source>
        <translation>Die Antwort des Servers war zu groß: Ihr Kopf überschritt %1 Bytes</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>Die Verbindung wurde geschlossen, bevor die Antwort vollständig war</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>Another program holds the lock on its folder</source>
        <translation>Ein anderes Programm hält die Sperre auf ihrem Ordner</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>The loan file %1 cannot be opened: %2</source>
        <translation>Die Darlehensdatei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not a number or text</source>
        <translation>die Kondition „%1“ ist weder Zahl noch Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;refinance&quot; needs &quot;from&quot;, a loan file, and &quot;at&quot;, a month written YYYY-MM</source>
        <translation>„refinance“ braucht „from“, eine Darlehensdatei, und „at“, einen Monat in der Form YYYY-MM</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; has no value</source>
        <translation>die Kondition „%1“ hat keinen Wert</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not valid UTF-8</source>
        <translation>die Kondition „%1“ ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is out of range: %2</source>
        <translation>die Kondition „%1“ liegt außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <source>more than 0 and less than 10,000,000,000</source>
        <translation>mehr als 0 und weniger als 10.000.000.000</translation>
    </message>
    <message>
        <source>a whole number of years from 1 to 100</source>
        <translation>eine ganze Zahl von Jahren von 1 bis 100</translation>
    </message>
    <message>
        <source>more than 0 and less than 100 percent</source>
        <translation>mehr als 0 und weniger als 100 Prozent</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>sie ist kein JSON</translation>
    </message>
    <message>
        <source>it is not a Quorbel loan file</source>
        <translation>sie ist keine Quorbel-Darlehensdatei</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is not a whole number from 1</source>
        <translation>ihre „version“ ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>it was written by a newer Quorbel (version %1 of the format; this Quorbel reads version %2)</source>
        <translation>sie wurde von einem neueren Quorbel geschrieben (Version %1 des Formats; dieses Quorbel liest Version %2)</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is not an object</source>
        <translation>„terms“ ist kein Objekt</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>sie ist größer als 1 MB</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not true or false</source>
        <translation>die Kondition „%1“ ist weder true noch false</translation>
    </message>
</context>
<context>
    <name>LoanTerms</name>
    <message>
        <source>monthly</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>halbmonatlich</translation>
    </message>
    <message>
        <source>bi-weekly</source>
        <translation>zweiwöchentlich</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>accelerated bi-weekly</source>
        <translation>beschleunigt zweiwöchentlich</translation>
    </message>
    <message>
        <source>accelerated weekly</source>
        <translation>beschleunigt wöchentlich</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>NumEdit</name>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen</translation>
    </message>
</context>
<context>
    <name>Parts</name>
    <message>
        <source>cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>PaymentTable</name>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The payment table&apos;s top left cell: loans down the side, rates along the top. Keep the leading blank.</extracomment>
        <translation> Betrag / Zins</translation>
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
        <translation>%1 „%2“ %3</translation>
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
<context>
    <name>ReportEngine</name>
    <message>
        <source>No printer is set up on this computer, so the chart cannot be printed.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann die Übersicht nicht gedruckt werden.
Speichern Sie sie stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the chart.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>Der Drucker „%1“ hat die Übersicht nicht angenommen.
Speichern Sie sie stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the schedule cannot be printed.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann der Tilgungsplan nicht gedruckt werden.
Speichern Sie ihn stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the schedule.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>Der Drucker „%1“ hat den Tilgungsplan nicht angenommen.
Speichern Sie ihn stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Bericht „%1“ wird gedruckt</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Bericht „%1“ wird vorbereitet</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the comparison cannot be printed.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher kann der Vergleich nicht gedruckt werden.
Speichern Sie ihn stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the comparison.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>Der Drucker „%1“ hat den Vergleich nicht angenommen.
Speichern Sie ihn stattdessen mit der Schaltfläche PDF als PDF-Datei.</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>There is no schedule for a term of %1: the term must be a whole number of years from 1 to %2.</source>
        <translation>Für eine Laufzeit von %1 gibt es keinen Tilgungsplan: Die Laufzeit muss eine ganze Zahl von Jahren von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment (%1).</source>
        <translation>Vor der ersten Rate (%1) gibt es keine Sondertilgung.</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment.</source>
        <translation>Vor der ersten Rate gibt es keine Sondertilgung.</translation>
    </message>
    <message>
        <source>There is no schedule for a loan of %1: the loan must be more than %2.</source>
        <translation>Für ein Darlehen von %1 gibt es keinen Tilgungsplan: Das Darlehen muss größer als %2 sein.</translation>
    </message>
    <message>
        <source>The extra amount cannot be less than %1.</source>
        <translation>Die monatliche Zusatztilgung kann nicht kleiner als %1 sein.</translation>
    </message>
    <message>
        <source>A one-time payment must be more than %1.</source>
        <translation>Eine Sondertilgung muss größer als %1 sein.</translation>
    </message>
    <message>
        <source>There is no schedule at a rate of %1.</source>
        <translation>Zu einem Zinssatz von %1 gibt es keinen Tilgungsplan.</translation>
    </message>
    <message>
        <source>The interest at %1 is too large for a schedule.</source>
        <translation>Die Zinsen zu %1 sind für einen Tilgungsplan zu hoch.</translation>
    </message>
    <message>
        <source>A payment of %1 a month does not cover the first month&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Eine Rate von %1 im Monat deckt nicht die Zinsen des ersten Monats von %2, die Restschuld würde also nie sinken.</translation>
    </message>
    <message>
        <source>The amount %1 is too large for a schedule: it must be less than %2.</source>
        <translation>Der Betrag %1 ist für einen Tilgungsplan zu hoch: Er muss kleiner als %2 sein.</translation>
    </message>
    <message>
        <source>A schedule whose first payment is in %1 runs past the year %2: for %3 the first payment must be in %4 or earlier.</source>
        <translation>Ein Tilgungsplan mit der ersten Zahlung im %1 reicht über das Jahr %2 hinaus: Bei %3 muss die erste Zahlung im %4 oder früher liegen.</translation>
    </message>
    <message>
        <source>A loan of %1 is too small for a schedule: its monthly payment rounds to %2.</source>
        <translation>Ein Darlehen von %1 ist für einen Tilgungsplan zu klein: Seine monatliche Rate rundet auf %2.</translation>
    </message>
    <message>
        <source>There is no schedule for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>Für eine Laufzeit von %1 Jahren gibt es keinen Tilgungsplan: Die Laufzeit muss eine ganze Zahl von Jahren von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a one-time payment: the loan is paid off with payment %3 (%4).</source>
        <translation>Für eine Sondertilgung gibt es keine Rate %1 (%2): Das Darlehen ist mit der Rate %3 (%4) zurückgezahlt.</translation>
    </message>
    <message>
        <source>There is no payment %1 for a one-time payment: the loan is paid off with payment %2.</source>
        <translation>Für eine Sondertilgung gibt es keine Rate %1: Das Darlehen ist mit der Rate %2 zurückgezahlt.</translation>
    </message>
    <message>
        <source>The loan is too large for a schedule: it must be less than %1.</source>
        <translation>Das Darlehen ist für einen Tilgungsplan zu hoch: Es muss kleiner als %1 sein.</translation>
    </message>
    <message>
        <source>The extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>Die monatliche Zusatztilgung ist für einen Tilgungsplan zu hoch: Sie muss kleiner als %1 sein.</translation>
    </message>
    <message>
        <source>The payment is too large for a schedule: it must be less than %1.</source>
        <translation>Die Rate ist für einen Tilgungsplan zu hoch: Sie muss kleiner als %1 sein.</translation>
    </message>
    <message>
        <source>The payment with the extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>Die Rate mit der monatlichen Zusatztilgung ist für einen Tilgungsplan zu hoch: Sie muss kleiner als %1 sein.</translation>
    </message>
    <message>
        <source>The payment with the one-time payments is too large for a schedule: it must be less than %1.</source>
        <translation>Die Rate mit den Sondertilgungen ist für einen Tilgungsplan zu hoch: Sie muss kleiner als %1 sein.</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a time of years and months: 10 years 11 months</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>There is no rate change before the first payment.</source>
        <translation>Vor der ersten Rate gibt es keine Zinsänderung.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a rate change: the loan is paid off with payment %3 (%4).</source>
        <translation>Für eine Zinsänderung gibt es keine Rate %1 (%2): Das Darlehen ist mit der Rate %3 (%4) zurückgezahlt.</translation>
    </message>
    <message>
        <source>There is no payment %1 for a rate change: the loan is paid off with payment %2.</source>
        <translation>Für eine Zinsänderung gibt es keine Rate %1: Das Darlehen ist mit der Rate %2 zurückgezahlt.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first payment&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Eine Rate von %1 deckt nicht die Zinsen der ersten Rate von %2, die Restschuld würde also nie sinken.</translation>
    </message>
    <message>
        <source>No rate from 0% to 100% gives a payment of %1: the payments run from %2 to %3.</source>
        <translation>Kein Zinssatz von 0% bis 100% ergibt eine Rate von %1: Die Raten reichen von %2 bis %3.</translation>
    </message>
    <message>
        <source>There is no schedule with %1 interest-only payments: the term has %2 payments.</source>
        <translation>Mit %1 tilgungsfreien Raten gibt es keinen Tilgungsplan: Die Laufzeit hat %2 Raten.</translation>
    </message>
    <message>
        <source>There is no balloon with payment %1: the term ends with payment %2.</source>
        <translation>Mit der Rate %1 gibt es keine Schlussrate: Die Laufzeit endet mit der Rate %2.</translation>
    </message>
    <message>
        <source>At payment %1 the rate of %2 asks %3 of interest, more than the payment of %4 that is kept, so the balance would never fall.</source>
        <translation>Bei der Rate %1 verlangt der Zinssatz von %2 Zinsen von %3, mehr als die beibehaltene Rate von %4, die Restschuld würde also nie sinken.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 does not pay off the loan within %n year(s).</source>
        <translation>
            <numerusform>Eine Rate von %1 zahlt das Darlehen nicht innerhalb von %n Jahr zurück.</numerusform>
            <numerusform>Eine Rate von %1 zahlt das Darlehen nicht innerhalb von %n Jahren zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n Rate</numerusform>
            <numerusform>%n Raten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Year</source>
        <extracomment>A column heading of the amortization schedule, short: the payment&apos;s or the year&apos;s number.</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>A column heading: what was paid beyond the monthly payment (the monthly extra and one-time payments), short.</extracomment>
        <translation>Zusatztilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>A column heading: what is still owed after the payment.</extracomment>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Escrow</source>
        <extracomment>A column heading: taxes and insurance paid with the payment into escrow.</extracomment>
        <translation>Treuhand</translation>
    </message>
    <message>
        <source>MI</source>
        <extracomment>A column heading: mortgage insurance, as short as the language allows.</extracomment>
        <translation>HV</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Rate Nr.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>, extra each month %1</source>
        <translation>, monatliche Zusatztilgung %1</translation>
    </message>
    <message>
        <source>, first payment %1</source>
        <translation>, erste Rate %1</translation>
    </message>
    <message>
        <source>Payment %1 (%2): %3</source>
        <translation>Rate %1 (%2): %3</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Rate %1: %2</translation>
    </message>
    <message>
        <source>Payments: %1</source>
        <translation>Anzahl der Raten: %1</translation>
    </message>
    <message>
        <source>Total paid: %1</source>
        <translation>Insgesamt gezahlt: %1</translation>
    </message>
    <message>
        <source>Total interest: %1</source>
        <translation>Zinsen insgesamt: %1</translation>
    </message>
    <message>
        <source>Paid off in %1</source>
        <translation>Laufzeit bis zur Rückzahlung: %1</translation>
    </message>
    <message>
        <source>, in %1</source>
        <extracomment>Added to &quot;Paid off in %1&quot;: the day or month of the last payment.</extracomment>
        <translation>, letzte Rate %1</translation>
    </message>
    <message>
        <source>The extra amount saves %1 and %2 of interest</source>
        <translation>Die monatliche Zusatztilgung spart %1 und %2 Zinsen</translation>
    </message>
    <message>
        <source>The extra payments save %1 and %2 of interest</source>
        <translation>Die Zusatz- und Sondertilgungen sparen %1 und %2 Zinsen</translation>
    </message>
    <message>
        <source>One-time payment: %1</source>
        <translation>Sondertilgung: %1</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, monthly payment %4</source>
        <translation>Darlehen %1 zu %2 über %3, Monatsrate %4</translation>
    </message>
    <message>
        <source>%1 at %2 for %3</source>
        <translation>%1 zu %2 über %3</translation>
    </message>
    <message>
        <source>Escrow for tax and insurance: %1 a month</source>
        <translation>Treuhandkonto für Steuer und Versicherung: %1 im Monat</translation>
    </message>
    <message>
        <source>HOA dues: %1 a month</source>
        <translation>Hausgeld: %1 im Monat</translation>
    </message>
    <message>
        <source>Monthly cost with mortgage insurance, payments %1 to %2: %3</source>
        <translation>Monatliche Kosten mit Hypothekenversicherung, Zahlungen %1 bis %2: %3</translation>
    </message>
    <message>
        <source>Monthly cost after it, payments %1 to %2: %3</source>
        <translation>Monatliche Kosten danach, Zahlungen %1 bis %2: %3</translation>
    </message>
    <message>
        <source>Monthly cost, payments %1 to %2: %3</source>
        <translation>Monatliche Kosten, Zahlungen %1 bis %2: %3</translation>
    </message>
    <message>
        <source>No mortgage insurance is due</source>
        <translation>Keine Hypothekenversicherung fällig</translation>
    </message>
    <message>
        <source>Mortgage insurance ends after payment %1</source>
        <translation>Die Hypothekenversicherung endet nach Zahlung %1</translation>
    </message>
    <message>
        <source>A %1 payment of %2 on %3 for %4 is a rate of %5 (its level payment %6)</source>
        <translation>Eine Rate (%1) von %2 auf %3 über %4 entspricht einem Zinssatz von %5 (dessen gleichbleibende Rate %6)</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, %4 payment %5</source>
        <translation>Darlehen %1 zu %2 über %3, Rate (%4) %5</translation>
    </message>
    <message>
        <source>, compounded %1</source>
        <translation>, Zinsen %1 verrechnet</translation>
    </message>
    <message>
        <source>, initial repayment %1</source>
        <translation>, anfängliche Tilgung %1</translation>
    </message>
    <message>
        <source>, interest only for %1 payments</source>
        <translation>, tilgungsfrei für %1 Raten</translation>
    </message>
    <message>
        <source>, balloon with payment %1</source>
        <translation>, Schlussrate mit Rate %1</translation>
    </message>
    <message>
        <source>, extra with each payment %1</source>
        <translation>, Zusatztilgung je Rate %1</translation>
    </message>
    <message>
        <source>, the payment kept at rate changes</source>
        <translation>, Rate bei Zinsänderungen beibehalten</translation>
    </message>
    <message>
        <source>, recast after one-time payments</source>
        <translation>, Rate nach Sondertilgungen neu berechnet</translation>
    </message>
    <message>
        <source>At the end of the fixed rate (payment %1): balance %2, interest paid %3</source>
        <translation>Am Ende der Zinsbindung (Rate %1): Restschuld %2, gezahlte Zinsen %3</translation>
    </message>
    <message>
        <source>Rate change: %1</source>
        <translation>Zinsänderung: %1</translation>
    </message>
</context>
<context>
    <name>SchedulePicture</name>
    <message>
        <source>Balance and each year&apos;s interest and principal</source>
        <translation>Restschuld sowie Zinsen und Tilgung jedes Jahres</translation>
    </message>
    <message>
        <source>Paid in the year</source>
        <translation>Im Jahr gezahlt</translation>
    </message>
    <message>
        <source>Balance and cumulative cost, by year</source>
        <translation>Restschuld und bisherige Kosten, nach Jahren</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>cost so far</source>
        <translation>bisherige Kosten</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the report is made</comment>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>What the loan costs</source>
        <translation>Was das Darlehen kostet</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The spreadsheet cannot be made: %1</source>
        <translation>Die Tabelle kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>no temporary file</source>
        <translation>keine temporäre Datei</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Konditionen</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Jahreszins (%)</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Monatliche Zusatztilgung</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Erste Rate</translation>
    </message>
    <message>
        <source>One-time payment</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>Excel spreadsheets (*.xlsx)</source>
        <translation>Excel-Tabellen (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>OpenDocument-Tabellen (*.ods)</translation>
    </message>
    <message>
        <source>Save as Spreadsheet</source>
        <translation>Als Tabelle speichern</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>Seit %1 Sekunden keine Daten empfangen</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds</source>
        <translation>Keine vollständige Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>The read-me address %1 is not an http:// or https:// address</source>
        <translation>Die Liesmich-Adresse %1 ist keine http://- oder https://-Adresse</translation>
    </message>
    <message>
        <source>The download address %1 is not an http:// or https:// address</source>
        <translation>Die Download-Adresse %1 ist keine http://- oder https://-Adresse</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; on the information page cannot be read</source>
        <translation>Das Datum „%1“ auf der Informationsseite kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The information page was redirected more than %1 times</source>
        <translation>Die Informationsseite wurde mehr als %1-mal weitergeleitet</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum</source>
        <translation>Die heruntergeladene Datei stimmt nicht mit ihrer veröffentlichten Prüfsumme überein</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Die HTTP-Komponente ist beschäftigt</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>update check failed: %1</source>
        <translation>die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Aktuelle Version: %1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Neueste Version: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
    <message>
        <source>QUORBEL_UPDATE_URL does not begin with http:// or https://</source>
        <translation>QUORBEL_UPDATE_URL beginnt nicht mit http:// oder https://</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>The information page lists %1, which is not an https:// address though the page is</source>
        <translation>Die Informationsseite nennt %1, keine https://-Adresse, obwohl die Seite selbst eine ist</translation>
    </message>
    <message>
        <source>The information page lists %1, which is not an http:// or https:// address</source>
        <translation>Die Informationsseite nennt %1, keine http://- oder https://-Adresse</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Cancel the request</source>
        <translation>Die Anfrage abbrechen</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Cancel the download</source>
        <translation>Den Download abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Bytes empfangen.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>WUpdate</name>
    <message>
        <source>Corvella Software Update Center</source>
        <translation>Update-Center von Corvella Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aktuelles Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre aktuelle Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Aktuelle Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Aktuelles Erstellungsdatum:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Aktuelles Erstellungsdatum</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Informationen:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Download-Adresse:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  unbekannt</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version auf dem Server:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Update &amp;abrufen</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> Update-Center &amp;schließen</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>Die Abfrage ist fehlgeschlagen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
</context>
<context>
    <name>WebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Die Versionsinformationen können nicht abgerufen werden,<byte value="xd"/>weil keine Startadresse angegeben wurde.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Startadresse fehlt</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Die Versionsinformationen können nicht abgerufen werden,<byte value="xd"/>weil keine Angaben zu den Einträgen gemacht wurden.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Angaben zu den Einträgen fehlen</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>Die Versionsinformationen konnten nicht aus dem Internet abgerufen werden.<byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Die Versionsinformationen konnten nicht aus dem Internet abgerufen werden.<byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>Die aktuelle Version ist %1.<byte value="xd"/>Version %2 ist verfügbar.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum. It has not been started.</source>
        <translation>Die heruntergeladene Datei stimmt nicht mit ihrer veröffentlichten Prüfsumme überein. Sie wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.<byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.<byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Möchten Sie das Update jetzt installieren?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>Dabei wird %1 beendet.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The downloaded file could not be verified.</source>
        <translation><byte value="xd"/>Die heruntergeladene Datei konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Liesmich wird heruntergeladen</translation>
    </message>
    <message>
        <source>The ReadMe file could not be retrieved: %1.</source>
        <translation>Die Liesmich-Datei konnte nicht abgerufen werden: %1.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen…</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>Die Download-Adresse nennt keine Datei</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
%2.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht von %1 gelesen werden:
%2.</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
the server answered %2 %3.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht von %1 gelesen werden:
Der Server antwortete %2 %3.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>quorbel::HelpSystem</name>
    <message>
        <source>The help file %1 has no topic on how to use help.</source>
        <translation>Die Hilfedatei %1 enthält kein Thema zur Verwendung der Hilfe.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Die Hilfedatei %1 enthält kein Thema %2.</translation>
    </message>
    <message>
        <source>No help file has been set.</source>
        <translation>Es wurde keine Hilfedatei festgelegt.</translation>
    </message>
</context>
<context>
    <name>quorbel::LoanDocument</name>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Quorbel-Darlehen (*.quorbel);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The loan in %1 has changed.
Do you want to save the changes?</source>
        <translation>Das Darlehen in %1 wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>loan.quorbel</source>
        <translation>darlehen.quorbel</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Darlehen speichern unter</translation>
    </message>
    <message>
        <source>The loan could not be saved in %1:
%2</source>
        <translation>Das Darlehen konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>quorbel::TAboutBox</name>
    <message>
        <source>Corvella Software makes financial calculators that answer</source>
        <translation>Corvella Software entwickelt Finanzrechner, die die</translation>
    </message>
    <message>
        <source>the everyday questions of home buyers, borrowers and</source>
        <translation>alltäglichen Fragen von Käufern, Kreditnehmern und</translation>
    </message>
    <message>
        <source>savers, quickly and without fuss.</source>
        <translation>Sparern schnell und unkompliziert beantworten.</translation>
    </message>
    <message>
        <source>Please visit our Internet site at</source>
        <translation>Besuchen Sie unsere Website unter</translation>
    </message>
    <message>
        <source>where more of our calculators are</source>
        <translation>wo weitere unserer Rechner zum</translation>
    </message>
    <message>
        <source>waiting for you to download.</source>
        <translation>Herunterladen auf Sie warten.</translation>
    </message>
    <message>
        <source>Do you have a question or a suggestion</source>
        <translation>Haben Sie eine Frage oder einen Vorschlag</translation>
    </message>
    <message>
        <source>about Corvella Software or one of our</source>
        <translation>zu Corvella Software oder einem unserer</translation>
    </message>
    <message>
        <source>calculators? We would like to hear it:</source>
        <translation>Rechner? Wir freuen uns auf Ihre Nachricht:</translation>
    </message>
    <message>
        <source> Click to visit our website ...</source>
        <translation> Klicken Sie, um unsere Website zu besuchen …</translation>
    </message>
    <message>
        <source> Click to send email ...</source>
        <translation> Klicken Sie, um eine E-Mail zu senden …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 Corvella Software. All rights reserved.</source>
        <translation>Copyright © 2026 Corvella Software. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>the window title; %1 is the program&apos;s name and version</comment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>quorbel::THelpViewer</name>
    <message>
        <source>Quorbel Help</source>
        <translation>Hilfe zu Quorbel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben des gesuchten Wortes ein:</translation>
    </message>
    <message>
        <source>Topics f&amp;ound:</source>
        <translation>Gefundene &amp;Themen:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Quorbel Help - %1</source>
        <comment>the window title; %1 is the topic&apos;s title</comment>
        <translation>Hilfe zu Quorbel - %1</translation>
    </message>
    <message>
        <source>Keywords</source>
        <extracomment>What a screen reader calls the help index&apos;s list of keywords.</extracomment>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Topic</source>
        <extracomment>What a screen reader calls the help window&apos;s text of the shown topic.</extracomment>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Gefundene Themen</translation>
    </message>
</context>
<context>
    <name>quorbel::TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>What a screen reader says of the status line&apos;s progress pane.</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>What a screen reader says of the status line&apos;s pane with the hint of the control under the pointer.</extracomment>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>quorbel::TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <extracomment>The print job&apos;s name and the end of &quot;Preparing report %1&quot; while the chart is made.</extracomment>
        <translation>der Ergebnisse</translation>
    </message>
    <message>
        <source>Mortgage Payment Chart</source>
        <translation>Übersicht der Darlehensraten</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Übersicht der Monatsraten</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or the</source>
        <translation>HINWEIS:  Trotz aller Sorgfalt gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für die Richtigkeit oder die</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making any financial decisions.</source>
        <translation>Eignung dieser Angaben für Ihre Lage.  Bitte fragen Sie vor finanziellen Entscheidungen Ihren eigenen fachkundigen Berater.</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the chart is made</comment>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>the term in the header line; English keeps &quot;years&quot; also for 1</comment>
        <translation>%1 Jahre</translation>
    </message>
</context>
<context>
    <name>quorbel::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmAfford</name>
    <message>
        <source>What Can I Afford</source>
        <translation>Was kann ich mir leisten?</translation>
    </message>
    <message>
        <source>Monthly &amp;payment you can afford:</source>
        <translation>Tragbare &amp;Monatsrate:</translation>
    </message>
    <message>
        <source>Monthly payment you can afford</source>
        <translation>Tragbare Monatsrate</translation>
    </message>
    <message>
        <source>Term: %1 years    Rate: %2</source>
        <translation>Laufzeit: %1 Jahre    Zinssatz: %2</translation>
    </message>
    <message>
        <source>Largest loan by term and rate</source>
        <translation>Größtes Darlehen nach Laufzeit und Zinssatz</translation>
    </message>
    <message>
        <source>&amp;Use This Loan</source>
        <translation>Dieses &amp;Darlehen übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Or gross monthly &amp;income:</source>
        <translation>Oder Brutto&amp;einkommen im Monat:</translation>
    </message>
    <message>
        <source>Gross monthly income</source>
        <translation>Bruttoeinkommen im Monat</translation>
    </message>
    <message>
        <source>Other &amp;debts a month:</source>
        <translation>Andere &amp;Schulden im Monat:</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Andere Schulden im Monat</translation>
    </message>
    <message>
        <source>Lender&apos;s &amp;rule:</source>
        <translation>&amp;Regel des Kreditgebers:</translation>
    </message>
    <message>
        <source>Lender&apos;s rule: 28/36, 35 or a percent of income</source>
        <translation>Regel des Kreditgebers: 28/36, 35 oder ein Prozentsatz des Einkommens</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>&amp;Zahlungen:</translation>
    </message>
    <message>
        <source>Rate c&amp;ompounded:</source>
        <translation>Zinsverrechn&amp;ung:</translation>
    </message>
    <message>
        <source>&amp;Payment you can afford, %1:</source>
        <translation>&amp;Tragbare Rate, %1:</translation>
    </message>
    <message>
        <source>Payment you can afford, %1</source>
        <translation>Tragbare Rate, %1</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>Grundsteuer im &amp;Jahr:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Grundsteuer im Jahr</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Gebäude&amp;versicherung im Jahr:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Gebäudeversicherung im Jahr</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>&amp;Hausgeld im Monat:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Hausgeld der Eigentümergemeinschaft im Monat</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>H&amp;ypothekenversicherung im Monat:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Hypothekenversicherung im Monat</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Darlehen vergleichen</translation>
    </message>
    <message>
        <source>The loans compared</source>
        <translation>Die verglichenen Darlehen</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Gewinnschwelle</translation>
    </message>
    <message>
        <source>&amp;Add Loan File ...</source>
        <translation>Darlehensdatei &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Save as P&amp;DF ...</source>
        <translation>Als &amp;PDF speichern …</translation>
    </message>
    <message>
        <source>Up to four loans are compared at a time.</source>
        <translation>Es werden höchstens vier Darlehen auf einmal verglichen.</translation>
    </message>
    <message>
        <source>the lowest</source>
        <translation>der niedrigste Wert</translation>
    </message>
    <message>
        <source>Add loan files to compare: two to four loans.</source>
        <translation>Fügen Sie Darlehensdateien zum Vergleich hinzu: zwei bis vier Darlehen.</translation>
    </message>
    <message>
        <source>Balance and cumulative cost of each loan</source>
        <translation>Restschuld und bisherige Kosten jedes Darlehens</translation>
    </message>
    <message>
        <source>Add Loan Files</source>
        <translation>Darlehensdateien hinzufügen</translation>
    </message>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Quorbel-Darlehen (*.quorbel);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The comparison could not be saved in %1:
%2</source>
        <translation>Der Vergleich konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>comparison.pdf</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>vergleich.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Preparing Loan Comparison</source>
        <translation>Darlehensvergleich wird vorbereitet</translation>
    </message>
    <message>
        <source>Save as &amp;Spreadsheet ...</source>
        <translation>Als &amp;Tabelle speichern …</translation>
    </message>
    <message>
        <source>comparison.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>vergleich.xlsx</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>&amp;Loan:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <translation>&amp;Jahre:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>&amp;Zinssatz:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Add &amp;Typed Loan</source>
        <translation>&amp;Eingetipptes Darlehen hinzufügen</translation>
    </message>
    <message>
        <source>Typed loan %1</source>
        <translation>Eingetipptes Darlehen %1</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Obwohl auf die Genauigkeit dieser Berechnungen geachtet wurde,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>gibt es  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für die Richtigkeit dieser Angaben oder ihre Eignung für Ihre persönliche finanzielle Frage.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte ziehen Sie vor jeder finanziellen Entscheidung Ihren eigenen Finanzberater zu Rate.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source> Close Disclaimer</source>
        <translation> Haftungsausschluss schließen</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmMain</name>
    <message>
        <source>Print Preview ...</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>Show Disclaimer ...</source>
        <translation>Haftungsausschluss anzeigen …</translation>
    </message>
    <message>
        <source>Check for update ...</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Hilfe …</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Darlehen in Schritten von:</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Darlehen:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Jahre:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Zinssätze in Schritten von:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Corvella on the Web</source>
        <translation>Corvella im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Freeware Library</source>
        <translation>&amp;Freeware-Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Quorbel Page</source>
        <translation>&amp;Quorbel-Seite</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Vorschläge</translation>
    </message>
    <message>
        <source>Contact Corvella by &amp;Email</source>
        <translation>Corvella per &amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;suchen nach…</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischer Support per &amp;E-Mail</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über…</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Druckvorschau</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule ...</source>
        <translation>&amp;Tilgungsplan …</translation>
    </message>
    <message>
        <source>What Can I &amp;Afford ...</source>
        <translation>Was kann ich mir &amp;leisten …</translation>
    </message>
    <message>
        <source>What Can I A&amp;fford ...</source>
        <translation>Was kann ich mir &amp;leisten …</translation>
    </message>
    <message>
        <source>Results of this calculation cannot be determined
<byte value="xd"/>using the values you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with different values.</source>
        <translation>Die Ergebnisse dieser Berechnung lassen sich
<byte value="xd"/>mit den eingegebenen Werten nicht ermitteln.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit anderen Werten.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein nicht näher bestimmter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Preparing Mortgage Payment Chart</source>
        <translation>Übersicht der Darlehensraten wird vorbereitet</translation>
    </message>
    <message>
        <source>       Welcome to Corvella Software&apos;s Quorbel</source>
        <translation>       Willkommen bei Quorbel von Corvella Software</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Payment table</source>
        <translation>Ratentabelle</translation>
    </message>
    <message>
        <source>payment at %1 and %2</source>
        <translation>Rate für %1 zu %2</translation>
    </message>
    <message>
        <source>&amp;Disclaimer ...</source>
        <translation>Haftungs&amp;ausschluss …</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Compare Loans...</source>
        <translation>Darlehen &amp;vergleichen …</translation>
    </message>
    <message>
        <source>Compare With Entered &amp;Loan</source>
        <translation>Mit eingegebenem Darlehen &amp;vergleichen</translation>
    </message>
    <message>
        <source>Entered loan</source>
        <translation>Eingegebenes Darlehen</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmPreview</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Zeigt die vorige Seite</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Zeigt die nächste Seite</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Passt die ganze Seite in das Fenster ein</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> Ver&amp;größern</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Passt die Seitenbreite in das Fenster ein</translation>
    </message>
    <message>
        <source> PD&amp;F</source>
        <translation> &amp;PDF</translation>
    </message>
    <message>
        <source>Saves the chart as a PDF file</source>
        <translation>Speichert die Übersicht als PDF-Datei</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Druckt das Dokument</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saves the schedule as a PDF file</source>
        <translation>Speichert den Tilgungsplan als PDF-Datei</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <comment>the window title; %1 is the program&apos;s name</comment>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>Saves the comparison as a PDF file</source>
        <translation>Speichert den Vergleich als PDF-Datei</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>Monatliche &amp;Zusatztilgung:</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Monatliche Zusatztilgung</translation>
    </message>
    <message>
        <source>By &amp;month</source>
        <translation>Nach &amp;Monaten</translation>
    </message>
    <message>
        <source>By &amp;year</source>
        <translation>Nach &amp;Jahren</translation>
    </message>
    <message>
        <source>Month of the first payment</source>
        <translation>Monat der ersten Rate</translation>
    </message>
    <message>
        <source>&amp;One-time payment with payment</source>
        <translation>&amp;Sondertilgung mit Rate</translation>
    </message>
    <message>
        <source>Payment number of the one-time payment</source>
        <translation>Nummer der Rate mit der Sondertilgung</translation>
    </message>
    <message>
        <source>Amount of the one-time payment</source>
        <translation>Betrag der Sondertilgung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>One-time payments</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Balance and yearly interest and principal</source>
        <translation>Restschuld sowie jährliche Zinsen und Tilgung</translation>
    </message>
    <message>
        <source>Save as &amp;CSV ...</source>
        <translation>Als &amp;CSV speichern …</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>The schedule could not be saved in %1:
%2</source>
        <translation>Der Tilgungsplan konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>tilgungsplan.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Preparing Amortization Schedule</source>
        <translation>Tilgungsplan wird vorbereitet</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>Erste &amp;Rate:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Costs of the &amp;loan and of owning</source>
        <translation>&amp;Kosten von Darlehen und Eigentum</translation>
    </message>
    <message>
        <source>Point&amp;s (%):</source>
        <translation>&amp;Punkte (%):</translation>
    </message>
    <message>
        <source>Points paid at closing, in percent of the loan</source>
        <translation>Beim Abschluss bezahlte Punkte, in Prozent des Darlehens</translation>
    </message>
    <message>
        <source>F&amp;ees:</source>
        <translation>&amp;Gebühren:</translation>
    </message>
    <message>
        <source>Other prepaid finance charges</source>
        <translation>Andere im Voraus bezahlte Kreditkosten</translation>
    </message>
    <message>
        <source>Home &amp;value:</source>
        <translation>Haus&amp;wert:</translation>
    </message>
    <message>
        <source>The home&apos;s original value</source>
        <translation>Der ursprüngliche Wert des Hauses</translation>
    </message>
    <message>
        <source>&amp;Tax a year:</source>
        <translation>S&amp;teuer im Jahr:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Grundsteuer im Jahr</translation>
    </message>
    <message>
        <source>I&amp;nsurance a year:</source>
        <translation>&amp;Versicherung im Jahr:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Gebäudeversicherung im Jahr</translation>
    </message>
    <message>
        <source>&amp;HOA a month:</source>
        <translation>Hausge&amp;ld im Monat:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Hausgeld der Eigentümergemeinschaft im Monat</translation>
    </message>
    <message>
        <source>M&amp;I a month:</source>
        <translation>Hyp&amp;othekenversicherung im Monat:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Hypothekenversicherung im Monat</translation>
    </message>
    <message>
        <source>schedule.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>tilgungsplan.xlsx</translation>
    </message>
    <message>
        <source>Save as Sprea&amp;dsheet ...</source>
        <translation>&amp;Als Tabelle speichern …</translation>
    </message>
    <message>
        <source>&amp;Ways of paying the loan</source>
        <translation>Darlehens&amp;bedingungen</translation>
    </message>
    <message>
        <source>How often the payment is made</source>
        <translation>Wie oft die Rate gezahlt wird</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>Häufigk&amp;eit:</translation>
    </message>
    <message>
        <source>How the rate compounds</source>
        <translation>Wie die Zinsen verrechnet werden</translation>
    </message>
    <message>
        <source>Rate compo&amp;unded:</source>
        <translation>Zinsverrechn&amp;ung:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Payments that pay the interest alone</source>
        <translation>Raten, die nur die Zinsen zahlen</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Tilgungsfreie Raten:</translation>
    </message>
    <message>
        <source>Year whose last payment pays the balance</source>
        <translation>Jahr, dessen letzte Rate die Restschuld zahlt</translation>
    </message>
    <message>
        <source>&amp;Balloon in year:</source>
        <translation>Schlussrate &amp;im Jahr:</translation>
    </message>
    <message>
        <source>Years of a fixed rate</source>
        <translation>Jahre der Zinsbindung</translation>
    </message>
    <message>
        <source>Fixed rate for years:</source>
        <translation>Zinsbindung in Jahren:</translation>
    </message>
    <message>
        <source>The payment made instead of the level one</source>
        <translation>Die gezahlte Rate statt der gleichbleibenden</translation>
    </message>
    <message>
        <source>Payment instead:</source>
        <translation>Rate stattdessen:</translation>
    </message>
    <message>
        <source>Lower payment after a one-time payment</source>
        <translation>Niedrigere Rate nach einer Sondertilgung</translation>
    </message>
    <message>
        <source>Payment number of the rate change</source>
        <translation>Nummer der Rate mit der Zinsänderung</translation>
    </message>
    <message>
        <source>Rate change with payment:</source>
        <translation>Zinsänderung mit Rate:</translation>
    </message>
    <message>
        <source>The annual rate from that payment on</source>
        <translation>Der Jahreszins ab dieser Rate</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Neuer Zinssatz (%):</translation>
    </message>
    <message>
        <source>Add rate chan&amp;ge</source>
        <translation>Zinsä&amp;nderung hinzufügen</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Zinsänderung entfernen</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Keep the payment at rate changes</source>
        <translation>Rate bei Zinsänderungen beibehalten</translation>
    </message>
    <message>
        <source>on day</source>
        <translation>am Tag</translation>
    </message>
    <message>
        <source>Day of the month of the first payment</source>
        <translation>Tag des Monats der ersten Rate</translation>
    </message>
    <message>
        <source>MI payments:</source>
        <translation>Raten mit Versicherung:</translation>
    </message>
    <message>
        <source>Payments that carry mortgage insurance; by the home value when none</source>
        <translation>Raten mit Hypothekenversicherung; keine: nach dem Wert des Hauses</translation>
    </message>
    <message>
        <source>by value</source>
        <translation>nach Wert</translation>
    </message>
    <message>
        <source>Funded on:</source>
        <translation>Ausgezahlt am:</translation>
    </message>
    <message>
        <source>The loan is funded on a day of its own</source>
        <translation>Das Darlehen wird an einem eigenen Tag ausgezahlt</translation>
    </message>
    <message>
        <source>Day the money is advanced</source>
        <translation>Tag, an dem das Geld ausgezahlt wird</translation>
    </message>
    <message>
        <source>APR by the EU method (an effective annual rate)</source>
        <translation>Effektivzins nach der EU-Methode (ein effektiver Jahreszins)</translation>
    </message>
    <message>
        <source>Initial repayment in percent of the loan a year; the term follows from it</source>
        <translation>Anfängliche Tilgung in Prozent des Darlehens im Jahr; die Laufzeit folgt daraus</translation>
    </message>
    <message>
        <source>Initial repayment (%):</source>
        <translation>Anfängliche Tilgung (%):</translation>
    </message>
    <message>
        <source>Day from which the rate changes</source>
        <translation>Tag, ab dem sich der Zinssatz ändert</translation>
    </message>
    <message>
        <source>or on:</source>
        <translation>oder am:</translation>
    </message>
    <message>
        <source>An initial repayment takes the place of a payment instead and of interest-only payments.</source>
        <translation>Eine anfängliche Tilgung tritt an die Stelle einer Rate stattdessen und tilgungsfreier Raten.</translation>
    </message>
</context>
</TS>
