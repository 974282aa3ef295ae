<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Afford</name>
    <message>
        <source>A payment of %1 buys no loan: the payment must be at least %2.</source>
        <translation>Une mensualité de %1 ne permet aucun prêt&#xa0;: elle doit être d&apos;au moins %2.</translation>
    </message>
    <message>
        <source>There is no loan for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>Il n&apos;y a pas de prêt sur une durée de %1 ans&#xa0;: la durée doit être un nombre entier d&apos;années de 1 à %2.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 for %2 at %3 buys a loan of up to %4</source>
        <translation>Une mensualité de %1 sur %2 à %3 permet un prêt de %4 au plus</translation>
    </message>
    <message>
        <source>Term / Rate</source>
        <translation>Durée / Taux</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Une mensualité de %1 permettrait d&apos;emprunter à %2 sur %n an plus que le plus grand prêt que ce programme calcule, %3.</numerusform>
            <numerusform>Une mensualité de %1 permettrait d&apos;emprunter à %2 sur %n ans plus que le plus grand prêt que ce programme calcule, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Une mensualité de %1 ne permet d&apos;emprunter aucun montant à %2 sur %n an.</numerusform>
            <numerusform>Une mensualité de %1 ne permet d&apos;emprunter aucun montant à %2 sur %n ans.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month leaves %3 for the loan&apos;s payment, which buys nothing.</source>
        <translation>Selon la règle %1, un revenu de %2 par mois laisse %3 pour la mensualité du prêt, ce qui ne permet aucun prêt.</translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month allows %3 for housing</source>
        <translation>Selon la règle %1, un revenu de %2 par mois permet %3 pour le logement</translation>
    </message>
    <message>
        <source> after other debts of %1</source>
        <translation> après d&apos;autres dettes de %1</translation>
    </message>
    <message>
        <source>, %1 of it for taxes, insurance and dues</source>
        <translation>, dont %1 pour les impôts, l&apos;assurance et les charges</translation>
    </message>
    <message>
        <source>The rule %1 is not 28/36 or a percent of income above 0 up to 100.</source>
        <translation>La règle %1 n&apos;est ni 28/36 ni un pourcentage du revenu supérieur à 0 jusqu&apos;à 100.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Une échéance de %1 financerait à %2 sur %n an plus que le plus grand prêt que ce programme calcule, %3.</numerusform>
            <numerusform>Une échéance de %1 financerait à %2 sur %n ans plus que le plus grand prêt que ce programme calcule, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Une échéance de %1 ne finance aucun prêt à %2 sur %n an.</numerusform>
            <numerusform>Une échéance de %1 ne finance aucun prêt à %2 sur %n ans.</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 payment of %2 for %3 at %4 buys a loan of up to %5</source>
        <translation>Une échéance (%1) de %2 sur %3 à %4 finance un prêt d&apos;au plus %5</translation>
    </message>
    <message>
        <source> (compounded %1)</source>
        <translation> (intérêts composés %1)</translation>
    </message>
</context>
<context>
    <name>Apr</name>
    <message>
        <source>No rate makes the payments equal to the advances.</source>
        <translation>Aucun taux ne rend les paiements égaux aux versements.</translation>
    </message>
    <message>
        <source>The payments do not repay the advances.</source>
        <translation>Les paiements ne remboursent pas les versements.</translation>
    </message>
    <message>
        <source>Line %1 of the flows: %2</source>
        <translation>Ligne %1 des flux&#xa0;: %2</translation>
    </message>
    <message>
        <source>A transaction needs an advance and a payment.</source>
        <translation>Une opération exige un versement et un paiement.</translation>
    </message>
    <message>
        <source>A payment on %1 comes before the first advance.</source>
        <translation>Un paiement le %1 précède le premier versement.</translation>
    </message>
    <message>
        <source>not a date, an amount and advance or payment</source>
        <translation>pas une date, un montant et advance ou payment</translation>
    </message>
    <message>
        <source>the date is not a day written YYYY-MM-DD</source>
        <translation>la date n&apos;est pas un jour écrit AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>the amount is not above 0 with at most two decimals</source>
        <translation>le montant n&apos;est pas supérieur à 0 avec au plus deux décimales</translation>
    </message>
    <message>
        <source>the kind is neither advance nor payment</source>
        <translation>le type n&apos;est ni advance ni payment</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MB.</source>
        <translation>Le fichier %1 dépasse 16 Mo.</translation>
    </message>
    <message>
        <source>Amount financed: %1</source>
        <translation>Montant financé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Finance charge: %1</source>
        <translation>Coût du crédit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1</source>
        <translation>Total des paiements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Annual percentage rate: %1% (%2), US actuarial method</source>
        <translation>Taux annuel effectif&#xa0;: %1&#x202f;% (%2), méthode actuarielle des États-Unis</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge: %1% (%2), EU method</source>
        <translation>Taux annuel effectif global&#xa0;: %1&#x202f;% (%2), méthode de l&apos;UE</translation>
    </message>
    <message>
        <source>Prepaid finance charges: %1</source>
        <translation>Frais financiers payés d&apos;avance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Of them interest before the first period: %1</source>
        <translation>Dont intérêts avant la première période&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 payment of %2, payment %3</source>
        <translation>%1 paiement de %2, paiement %3</translation>
    </message>
    <message>
        <source>%1 payments of %2 from payment %3</source>
        <translation>%1 paiements de %2 à partir du paiement %3</translation>
    </message>
    <message>
        <source>Unit period: %1</source>
        <translation>Période unitaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>The money is advanced on %1, not before the first payment on %2.</source>
        <translation>L&apos;argent est versé le %1, pas avant le premier paiement du %2.</translation>
    </message>
    <message>
        <source>The points and fees leave nothing financed.</source>
        <translation>Les points et frais ne laissent rien de financé.</translation>
    </message>
    <message>
        <source>Loan amount: %1</source>
        <translation>Montant du prêt&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Results of this calculation cannot be determined using the values you have entered.</source>
        <translation>Les résultats de ce calcul ne peuvent pas être déterminés avec les valeurs que vous avez saisies.</translation>
    </message>
    <message>
        <source>print the payment table instead of opening a window</source>
        <translation>afficher le tableau des mensualités au lieu d&apos;ouvrir une fenêtre</translation>
    </message>
    <message>
        <source>print the amortization schedule of the entered cell instead</source>
        <translation>afficher plutôt le tableau d&apos;amortissement de la cellule saisie</translation>
    </message>
    <message>
        <source>check for a newer version instead, without a window</source>
        <translation>rechercher plutôt une version plus récente, sans fenêtre</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>afficher ce texte</translation>
    </message>
    <message>
        <source>the same</source>
        <extracomment>--help&apos;s line for -h: it does the same as --help.</extracomment>
        <translation>idem</translation>
    </message>
    <message>
        <source>the loan, with &quot;.&quot; as decimal point</source>
        <translation>le montant du prêt, avec «&#xa0;.&#xa0;» comme séparateur décimal</translation>
    </message>
    <message>
        <source>the term in years</source>
        <translation>la durée en années</translation>
    </message>
    <message>
        <source>the annual rate in percent</source>
        <translation>le taux annuel en pour cent</translation>
    </message>
    <message>
        <source>the loan step (default 1000)</source>
        <translation>le pas des montants (par défaut 1000)</translation>
    </message>
    <message>
        <source>the rate step (default .25; .333 is one third)</source>
        <translation>le pas des taux (par défaut .25&#x202f;; .333 vaut un tiers)</translation>
    </message>
    <message>
        <source>schedule: an extra amount paid with every payment (default 0)</source>
        <translation>amortissement&#xa0;: un versement supplémentaire à chaque échéance (par défaut 0)</translation>
    </message>
    <message>
        <source>schedule: one line per year instead of one per month</source>
        <translation>amortissement&#xa0;: une ligne par année au lieu d&apos;une par mois</translation>
    </message>
    <message>
        <source>how the table is printed (default text)</source>
        <translation>la forme du tableau affiché (par défaut text)</translation>
    </message>
    <message>
        <source>update check: the information page (http:// or https://)</source>
        <translation>mise à jour&#xa0;: la page d&apos;information (http:// ou https://)</translation>
    </message>
    <message>
        <source>write the payment chart (with --schedule the schedule) to FILE as PDF</source>
        <translation>écrire le tableau des mensualités (avec --schedule l&apos;amortissement) dans FILE au format PDF</translation>
    </message>
    <message>
        <source>the PDF&apos;s paper (default: the default printer&apos;s, or the locale&apos;s)</source>
        <translation>le papier du PDF (par défaut&#xa0;: celui de l&apos;imprimante par défaut, ou des paramètres régionaux)</translation>
    </message>
    <message>
        <source>the currency symbol</source>
        <translation>le symbole monétaire</translation>
    </message>
    <message>
        <source>the positive currency pattern, 0..3</source>
        <translation>le modèle des montants positifs, 0..3</translation>
    </message>
    <message>
        <source>the negative currency pattern, 0..15</source>
        <translation>le modèle des montants négatifs, 0..15</translation>
    </message>
    <message>
        <source>the thousands separator</source>
        <translation>le séparateur des milliers</translation>
    </message>
    <message>
        <source>the decimal separator</source>
        <translation>le séparateur décimal</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>n&apos;est pas l&apos;une des valeurs %1</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation>n&apos;est pas un nombre entier positif ou nul</translation>
    </message>
    <message>
        <source>does not begin with http:// or https://</source>
        <translation>ne commence pas par http:// ou https://</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>option inconnue «&#xa0;%1&#xa0;» (voir --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 exige une valeur</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>--pdf goes with --table or --schedule</source>
        <translation>--pdf s&apos;emploie avec --table ou --schedule</translation>
    </message>
    <message>
        <source>--paper goes with --pdf</source>
        <translation>--paper s&apos;emploie avec --pdf</translation>
    </message>
    <message>
        <source>Defaults: --loan %1 --years %2 --rate %3</source>
        <translation>Par défaut&#xa0;: --loan %1 --years %2 --rate %3</translation>
    </message>
    <message>
        <source>Loan steps: %1</source>
        <translation>Pas des montants&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rate steps: %1</source>
        <translation>Pas des taux&#xa0;: %1</translation>
    </message>
    <message>
        <source>the locale&apos;s %1; using the United States conventions</source>
        <translation>paramètres régionaux&#xa0;: %1&#x202f;; les conventions des États-Unis sont appliquées</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>est aussi le séparateur des milliers</translation>
    </message>
    <message>
        <source>is also the decimal separator</source>
        <translation>est aussi le séparateur décimal</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>print the largest loan a monthly payment buys instead</source>
        <translation>afficher plutôt le plus gros prêt que permet une mensualité</translation>
    </message>
    <message>
        <source>schedule: a one-time payment with payment MONTH (or YYYY-MM)</source>
        <translation>amortissement&#xa0;: un remboursement anticipé avec l&apos;échéance MONTH (ou YYYY-MM)</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>afficher le nom et la version du programme</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;» (voir --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>no display to open the window on; use --table to print the payment table instead</source>
        <translation>aucun écran où ouvrir la fenêtre&#x202f;; utilisez --table pour afficher plutôt le tableau des mensualités</translation>
    </message>
    <message>
        <source>update check: the seconds the whole check may take (default 30)</source>
        <translation>recherche de mise à jour&#xa0;: les secondes que toute la recherche peut durer (par défaut 30)</translation>
    </message>
    <message>
        <source>is not a number of seconds from 0.001 to 3600</source>
        <translation>n&apos;est pas un nombre de secondes de 0.001 à 3600</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 s&apos;emploie avec %2</translation>
    </message>
    <message>
        <source>--funded needs --start</source>
        <translation>--funded exige --start</translation>
    </message>
    <message>
        <source>--mi needs --price or --mi-months</source>
        <translation>--mi exige --price ou --mi-months</translation>
    </message>
    <message>
        <source>use --payment or --income, not both</source>
        <translation>utilisez --payment ou --income, pas les deux</translation>
    </message>
    <message>
        <source>is not an amount from 0 up to 10,000,000,000.00</source>
        <translation>n&apos;est pas un montant de 0 à moins de 10 000 000 000,00</translation>
    </message>
    <message>
        <source>is not a percent from 0 to 100</source>
        <translation>n&apos;est pas un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>print the loan&apos;s annual percentage rate instead</source>
        <translation>afficher plutôt le taux annuel effectif du prêt</translation>
    </message>
    <message>
        <source>apr: of the date,amount,advance|payment rows in FILE</source>
        <translation>apr&#xa0;: des lignes date,amount,advance|payment de FILE</translation>
    </message>
    <message>
        <source>apr: the flows&apos; unit period (default month)</source>
        <translation>apr&#xa0;: la période unitaire des flux (par défaut month)</translation>
    </message>
    <message>
        <source>apr: the US actuarial rate or the EU effective rate (default us)</source>
        <translation>apr&#xa0;: le taux actuariel des États-Unis ou le taux effectif de l&apos;UE (par défaut us)</translation>
    </message>
    <message>
        <source>apr: points paid at closing, in percent</source>
        <translation>apr&#xa0;: points payés à la signature, en pour cent</translation>
    </message>
    <message>
        <source>apr: other prepaid finance charges</source>
        <translation>apr&#xa0;: autres frais financiers payés d&apos;avance</translation>
    </message>
    <message>
        <source>apr: the day the money is advanced (with --start)</source>
        <translation>apr&#xa0;: le jour du versement des fonds (avec --start)</translation>
    </message>
    <message>
        <source>is not a day written YYYY-MM-DD</source>
        <translation>n&apos;est pas un jour écrit AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>the property tax, a year</source>
        <translation>la taxe foncière, par an</translation>
    </message>
    <message>
        <source>the homeowner&apos;s insurance, a year</source>
        <translation>l&apos;assurance habitation, par an</translation>
    </message>
    <message>
        <source>the homeowners&apos; association dues, a month</source>
        <translation>les charges de copropriété, par mois</translation>
    </message>
    <message>
        <source>the mortgage insurance, a month</source>
        <translation>l&apos;assurance hypothécaire, par mois</translation>
    </message>
    <message>
        <source>the home&apos;s original value: mortgage insurance ends at 78 % of it</source>
        <translation>la valeur d&apos;origine du logement&#xa0;: l&apos;assurance hypothécaire prend fin à 78 % de celle-ci</translation>
    </message>
    <message>
        <source>is not an amount above 0</source>
        <translation>n&apos;est pas un montant supérieur à 0</translation>
    </message>
    <message>
        <source>the number of payments with mortgage insurance instead</source>
        <translation>plutôt le nombre de paiements avec assurance hypothécaire</translation>
    </message>
    <message>
        <source>afford: the gross income, a month</source>
        <translation>afford&#xa0;: le revenu brut, par mois</translation>
    </message>
    <message>
        <source>afford: other debts paid a month</source>
        <translation>afford&#xa0;: autres dettes payées par mois</translation>
    </message>
    <message>
        <source>afford: the lender&apos;s rule on income (default 28/36)</source>
        <translation>afford&#xa0;: la règle du prêteur sur le revenu (par défaut 28/36)</translation>
    </message>
    <message>
        <source>is not 28/36 or a percent of income above 0 up to 100</source>
        <translation>n&apos;est ni 28/36 ni un pourcentage du revenu supérieur à 0 jusqu&apos;à 100</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford, --apr and --check-update</source>
        <translation>n&apos;utilisez qu&apos;une seule des options --table, --schedule, --afford, --apr et --check-update</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford and --apr</source>
        <translation>n&apos;utilisez qu&apos;une seule des options --table, --schedule, --afford et --apr</translation>
    </message>
    <message>
        <source>--afford needs --payment or --income</source>
        <translation>--afford exige --payment ou --income</translation>
    </message>
    <message>
        <source>compare the two to four loan files given instead</source>
        <translation>comparer à la place les deux à quatre fichiers de prêt indiqués</translation>
    </message>
    <message>
        <source>take the terms from a loan file; other options override them</source>
        <translation>prendre les conditions d&apos;un fichier de prêt&#x202f;; les autres options l&apos;emportent sur elles</translation>
    </message>
    <message>
        <source>--compare goes without another mode</source>
        <translation>--compare ne va avec aucun autre mode</translation>
    </message>
    <message>
        <source>--compare takes two to four loan files</source>
        <translation>--compare prend deux à quatre fichiers de prêt</translation>
    </message>
    <message>
        <source>--loan-file goes with one loan, not with loan files given as arguments</source>
        <translation>--loan-file va avec un seul prêt, pas avec des fichiers de prêt donnés en arguments</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr | --check-update] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options and --update-url apply there too.
</source>
        <translation>Usage&#xa0;: quorbel [--table | --schedule | --afford | --apr | --check-update] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Sans mode, ouvre la fenêtre de Quorbel, avec le fichier de prêt FILE s&apos;il est indiqué&#x202f;; les options régionales et --update-url s&apos;y appliquent aussi.
</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options apply there too.
</source>
        <translation>Usage&#xa0;: quorbel [--table | --schedule | --afford | --apr] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Sans mode, ouvre la fenêtre de Quorbel, avec le fichier de prêt FILE s&apos;il est indiqué&#x202f;; les options régionales s&apos;y appliquent aussi.
</translation>
    </message>
    <message>
        <source>is not a whole number from %1 to 9999</source>
        <translation>n&apos;est pas un nombre entier de %1 à 9999</translation>
    </message>
    <message>
        <source>is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number</source>
        <translation>n&apos;est pas un numéro d&apos;échéance, YYYY-MM ou YYYY-MM-DD, deux-points et un nombre</translation>
    </message>
    <message>
        <source>schedule: the month (or day) of the first payment</source>
        <translation>échéancier&#xa0;: le mois (ou le jour) de la première échéance</translation>
    </message>
    <message>
        <source>is not a month written YYYY-MM or a day YYYY-MM-DD</source>
        <translation>n&apos;est ni un mois écrit YYYY-MM ni un jour écrit YYYY-MM-DD</translation>
    </message>
    <message>
        <source>schedule: after a one-time payment, a lower payment instead of a shorter loan</source>
        <translation>échéancier&#xa0;: après un remboursement anticipé, une échéance plus basse au lieu d&apos;un prêt plus court</translation>
    </message>
    <message>
        <source>afford: the payment to spend; schedule: the payment made instead of the level one; solve: the payment</source>
        <translation>capacité&#xa0;: l&apos;échéance disponible&#x202f;; échéancier&#xa0;: l&apos;échéance versée au lieu de l&apos;échéance constante&#x202f;; taux&#xa0;: l&apos;échéance</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly, accelerated-biweekly or accelerated-weekly</source>
        <translation>monthly (par défaut), semi-monthly, biweekly, weekly, accelerated-biweekly ou accelerated-weekly</translation>
    </message>
    <message>
        <source>how the rate compounds: payment (default, with each payment), monthly, semi-annual or annual</source>
        <translation>la capitalisation du taux&#xa0;: payment (par défaut, à chaque échéance), monthly, semi-annual ou annual</translation>
    </message>
    <message>
        <source>schedule: the annual rate from payment PAYMENT (or a date) on; the payment is worked out again</source>
        <translation>échéancier&#xa0;: le taux annuel à partir de l&apos;échéance PAYMENT (ou d&apos;une date)&#x202f;; l&apos;échéance est recalculée</translation>
    </message>
    <message>
        <source>schedule: a rate change keeps the payment and moves the term</source>
        <translation>échéancier&#xa0;: un changement de taux garde l&apos;échéance et déplace la durée</translation>
    </message>
    <message>
        <source>schedule: the years of a fixed rate; the balance then owed is shown</source>
        <translation>échéancier&#xa0;: les années à taux fixe&#x202f;; le capital alors dû est affiché</translation>
    </message>
    <message>
        <source>schedule: instead of --years, the payment repays PCT% of the loan in the first year besides the interest</source>
        <translation>échéancier&#xa0;: au lieu de --years, l&apos;échéance rembourse PCT% du prêt la première année en plus des intérêts</translation>
    </message>
    <message>
        <source>is not a percentage above 0 and up to 100</source>
        <translation>n&apos;est pas un pourcentage supérieur à 0 et jusqu&apos;à 100</translation>
    </message>
    <message>
        <source>schedule: the first N payments pay the interest alone</source>
        <translation>échéancier&#xa0;: les N premières échéances ne paient que les intérêts</translation>
    </message>
    <message>
        <source>schedule: the balance is due with the last payment of year N</source>
        <translation>échéancier&#xa0;: le capital restant est dû avec la dernière échéance de l&apos;année N</translation>
    </message>
    <message>
        <source>print the annual rate whose level payment is the --payment</source>
        <translation>afficher le taux annuel dont l&apos;échéance constante est le --payment</translation>
    </message>
    <message>
        <source>--solve goes with none of --table, --schedule, --afford and --apr</source>
        <translation>--solve ne va avec aucune des options --table, --schedule, --afford et --apr</translation>
    </message>
    <message>
        <source>--solve needs --payment</source>
        <translation>--solve demande --payment</translation>
    </message>
    <message>
        <source>--initial-repayment takes the place of --years</source>
        <translation>--initial-repayment remplace --years</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --payment</source>
        <translation>n&apos;utilisez qu&apos;une des options --initial-repayment et --payment</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --interest-only</source>
        <translation>n&apos;utilisez qu&apos;une des options --initial-repayment et --interest-only</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names a month, which needs --start</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» désigne un mois, ce qui demande --start</translation>
    </message>
    <message>
        <source>is before the first payment</source>
        <translation>précède la première échéance</translation>
    </message>
    <message>
        <source>leaves no payment to repay the loan in a term of %1 payments</source>
        <translation>ne laisse aucune échéance pour rembourser le prêt sur une durée de %1 échéances</translation>
    </message>
    <message>
        <source>is after the term of %1 years</source>
        <translation>dépasse la durée de %1 ans</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .xlsx spreadsheet</source>
        <translation>tableau d&apos;amortissement ou comparaison&#xa0;: l&apos;écrire dans FILE en classeur .xlsx</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .ods spreadsheet</source>
        <translation>tableau d&apos;amortissement ou comparaison&#xa0;: l&apos;écrire dans FILE en classeur .ods</translation>
    </message>
    <message>
        <source>%1 goes with --schedule or --compare</source>
        <translation>%1 s&apos;emploie avec --schedule ou --compare</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>its refinances go back too far</source>
        <translation>ses refinancements remontent trop loin</translation>
    </message>
    <message>
        <source>the loan it refinances has no first payment (&quot;start&quot;) to count the months from</source>
        <translation>le prêt qu&apos;il refinance n&apos;a pas de première échéance («&#xa0;start&#xa0;») à partir de laquelle compter les mois</translation>
    </message>
    <message>
        <source>the loan it refinances has no payment in %1</source>
        <translation>le prêt qu&apos;il refinance n&apos;a pas d&apos;échéance en %1</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Total monthly cost</source>
        <translation>Coût mensuel total</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Frais de dossier</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total versé</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Remboursé en</translation>
    </message>
    <message>
        <source>Balance after 5 years</source>
        <translation>Capital restant dû après 5 ans</translation>
    </message>
    <message>
        <source>Balance after 10 years</source>
        <translation>Capital restant dû après 10 ans</translation>
    </message>
    <message>
        <source>%1: both cost the same in the end.</source>
        <translation>%1&#xa0;: au bout du compte, les deux coûtent autant.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from the start.</source>
        <translation>%1&#xa0;: %2 coûte moins dès le départ.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from payment %3 on.</source>
        <translation>%1&#xa0;: %2 coûte moins à partir de l&apos;échéance %3.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its higher closing costs in %2 months.</source>
        <translation>Son économie de %1 par mois rembourse ses frais de dossier plus élevés en %2 mois.</translation>
    </message>
    <message>
        <source>It saves %1 a month.</source>
        <translation>Il économise %1 par mois.</translation>
    </message>
    <message>
        <source>%1 refinances %2 in %3, when %4 is owed.</source>
        <translation>%1 refinance %2 en %3, quand %4 restent dus.</translation>
    </message>
    <message>
        <source>It never costs less than keeping the old loan.</source>
        <translation>Il ne coûte jamais moins que de garder l&apos;ancien prêt.</translation>
    </message>
    <message>
        <source>Its costs are repaid with payment %1.</source>
        <translation>Ses frais sont remboursés avec l&apos;échéance %1.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its closing costs in %2 months.</source>
        <translation>Son économie de %1 par mois rembourse ses frais de dossier en %2 mois.</translation>
    </message>
    <message>
        <source>* the lowest</source>
        <translation>* la valeur la plus basse</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Comparé à</translation>
    </message>
    <message>
        <source>Cheaper</source>
        <translation>Moins cher</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>À partir de l&apos;échéance</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Économie mensuelle</translation>
    </message>
    <message>
        <source>Months to repay the costs</source>
        <translation>Mois pour rembourser les frais</translation>
    </message>
    <message>
        <source>keeping the old loan</source>
        <translation>garder l&apos;ancien prêt</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Loan Comparison</source>
        <translation>Comparaison de prêts</translation>
    </message>
</context>
<context>
    <name>Compounding</name>
    <message>
        <source>with each payment</source>
        <translation>à chaque échéance</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensuellement</translation>
    </message>
    <message>
        <source>semi-annually</source>
        <translation>semestriellement</translation>
    </message>
    <message>
        <source>annually</source>
        <translation>annuellement</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>Costs</name>
    <message>
        <source>Mortgage insurance needs the home&apos;s value or the number of its months.</source>
        <translation>L&apos;assurance hypothécaire exige la valeur du logement ou le nombre de ses mois.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ErrorDispatch</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the context id must be a whole number from 0 to 2147483647</source>
        <translation>le numéro de contexte doit être un nombre entier de 0 à 2147483647</translation>
    </message>
    <message>
        <source>a link &quot;[[&quot; is not closed by &quot;]]&quot;</source>
        <translation>un lien «&#xa0;[[&#xa0;» n&apos;est pas fermé par «&#xa0;]]&#xa0;»</translation>
    </message>
    <message>
        <source>a link must start with a context id</source>
        <translation>un lien doit commencer par un numéro de contexte</translation>
    </message>
    <message>
        <source>a link has an empty text</source>
        <translation>un lien a un texte vide</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide %1.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <translation>Impossible de lire le fichier d&apos;aide %1.</translation>
    </message>
    <message>
        <source>text before the first topic</source>
        <translation>texte avant la première rubrique</translation>
    </message>
    <message>
        <source>@%1 belongs before the first topic</source>
        <translation>@%1 doit précéder la première rubrique</translation>
    </message>
    <message>
        <source>@%1 is given twice</source>
        <translation>@%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>topic %1 is defined twice</source>
        <translation>la rubrique %1 est définie deux fois</translation>
    </message>
    <message>
        <source>@%1 outside a topic</source>
        <translation>@%1 en dehors d&apos;une rubrique</translation>
    </message>
    <message>
        <source>the topic has a second title</source>
        <translation>la rubrique a un second titre</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>le titre est vide</translation>
    </message>
    <message>
        <source>unknown directive @%1</source>
        <translation>directive inconnue @%1</translation>
    </message>
    <message>
        <source>the topic has no @title</source>
        <translation>la rubrique n&apos;a pas de @title</translation>
    </message>
    <message>
        <source>the link names topic %1, which does not exist</source>
        <translation>le lien désigne la rubrique %1, qui n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>HttpCli</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>Aucune donnée reçue depuis %1 secondes</translation>
    </message>
    <message>
        <source>Too many redirects (more than %1)</source>
        <translation>Trop de redirections (plus de %1)</translation>
    </message>
    <message>
        <source>Redirect to %1 refused</source>
        <translation>Redirection vers %1 refusée</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connexion interrompue à la demande</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>Le document dépasse %1 octets</translation>
    </message>
    <message>
        <source>Cannot write the document: %1</source>
        <translation>Impossible d&apos;écrire le document&#xa0;: %1</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Le composant HTTP est occupé</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP</source>
        <translation>La réponse du serveur n&apos;est pas du HTTP</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large: its head passed %1 bytes</source>
        <translation>La réponse du serveur était trop grande&#xa0;: son en-tête dépassait %1 octets</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>La connexion a été fermée avant que la réponse soit complète</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>Le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>Another program holds the lock on its folder</source>
        <translation>Un autre programme détient le verrou de son dossier</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>The loan file %1 cannot be opened: %2</source>
        <translation>Le fichier de prêt %1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not a number or text</source>
        <translation>la condition «&#xa0;%1&#xa0;» n&apos;est ni un nombre ni un texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>&quot;refinance&quot; needs &quot;from&quot;, a loan file, and &quot;at&quot;, a month written YYYY-MM</source>
        <translation>«&#xa0;refinance&#xa0;» demande «&#xa0;from&#xa0;», un fichier de prêt, et «&#xa0;at&#xa0;», un mois écrit YYYY-MM</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; has no value</source>
        <translation>la condition «&#xa0;%1&#xa0;» n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not valid UTF-8</source>
        <translation>la condition «&#xa0;%1&#xa0;» n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is out of range: %2</source>
        <translation>la condition «&#xa0;%1&#xa0;» est hors limites&#xa0;: %2</translation>
    </message>
    <message>
        <source>more than 0 and less than 10,000,000,000</source>
        <translation>plus de 0 et moins de 10 000 000 000</translation>
    </message>
    <message>
        <source>a whole number of years from 1 to 100</source>
        <translation>un nombre entier d&apos;années de 1 à 100</translation>
    </message>
    <message>
        <source>more than 0 and less than 100 percent</source>
        <translation>plus de 0 et moins de 100 pour cent</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>ce n&apos;est pas du JSON</translation>
    </message>
    <message>
        <source>it is not a Quorbel loan file</source>
        <translation>ce n&apos;est pas un fichier de prêt Quorbel</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is not a whole number from 1</source>
        <translation>sa «&#xa0;version&#xa0;» n&apos;est pas un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>it was written by a newer Quorbel (version %1 of the format; this Quorbel reads version %2)</source>
        <translation>il a été écrit par un Quorbel plus récent (version %1 du format&#x202f;; ce Quorbel lit la version %2)</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is not an object</source>
        <translation>«&#xa0;terms&#xa0;» n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>il dépasse 1 Mo</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not true or false</source>
        <translation>la condition «&#xa0;%1&#xa0;» n&apos;est ni true ni false</translation>
    </message>
</context>
<context>
    <name>LoanTerms</name>
    <message>
        <source>monthly</source>
        <translation>mensuelle</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>bimensuelle</translation>
    </message>
    <message>
        <source>bi-weekly</source>
        <translation>toutes les deux semaines</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>hebdomadaire</translation>
    </message>
    <message>
        <source>accelerated bi-weekly</source>
        <translation>accélérée toutes les deux semaines</translation>
    </message>
    <message>
        <source>accelerated weekly</source>
        <translation>hebdomadaire accélérée</translation>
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
        <translation>La valeur doit être comprise entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>Parts</name>
    <message>
        <source>cannot load %1: %2</source>
        <translation>impossible de charger %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PaymentTable</name>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The payment table&apos;s top left cell: loans down the side, rates along the top. Keep the leading blank.</extracomment>
        <translation> Prêt / Taux</translation>
    </message>
</context>
<context>
    <name>Regional</name>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>holds a digit</source>
        <translation>contient un chiffre</translation>
    </message>
    <message>
        <source>holds a sign</source>
        <translation>contient un signe</translation>
    </message>
    <message>
        <source>holds an exponent letter</source>
        <translation>contient une lettre d&apos;exposant</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» %3</translation>
    </message>
    <message>
        <source>currency symbol</source>
        <translation>symbole monétaire</translation>
    </message>
    <message>
        <source>thousands separator</source>
        <translation>séparateur des milliers</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>séparateur décimal</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>est aussi le séparateur des milliers</translation>
    </message>
    <message>
        <source>monetary thousands separator</source>
        <translation>séparateur des milliers monétaire</translation>
    </message>
    <message>
        <source>monetary decimal separator</source>
        <translation>séparateur décimal monétaire</translation>
    </message>
    <message>
        <source>is also the monetary thousands separator</source>
        <translation>est aussi le séparateur des milliers monétaire</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>No printer is set up on this computer, so the chart cannot be printed.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>Aucune imprimante n&apos;est configurée sur cet ordinateur&#xa0;: le tableau ne peut pas être imprimé.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the chart.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas accepté le tableau.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the schedule cannot be printed.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur&#xa0;: le tableau d&apos;amortissement ne peut donc pas être imprimé.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the schedule.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas accepté le tableau d&apos;amortissement.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Impression du rapport «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Préparation du rapport «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the comparison cannot be printed.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur&#xa0;: la comparaison ne peut donc pas être imprimée.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the comparison.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas accepté la comparaison.
Utilisez plutôt le bouton PDF pour l&apos;enregistrer dans un fichier PDF.</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>There is no schedule for a term of %1: the term must be a whole number of years from 1 to %2.</source>
        <translation>Il n&apos;y a pas de tableau d&apos;amortissement sur une durée de %1&#xa0;: la durée doit être un nombre entier d&apos;années de 1 à %2.</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment (%1).</source>
        <translation>Il n&apos;y a pas de remboursement anticipé avant la première échéance (%1).</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment.</source>
        <translation>Il n&apos;y a pas de remboursement anticipé avant la première échéance.</translation>
    </message>
    <message>
        <source>There is no schedule for a loan of %1: the loan must be more than %2.</source>
        <translation>Il n&apos;y a pas de tableau d&apos;amortissement pour un prêt de %1&#xa0;: le prêt doit être supérieur à %2.</translation>
    </message>
    <message>
        <source>The extra amount cannot be less than %1.</source>
        <translation>Le versement supplémentaire ne peut pas être inférieur à %1.</translation>
    </message>
    <message>
        <source>A one-time payment must be more than %1.</source>
        <translation>Un remboursement anticipé doit être supérieur à %1.</translation>
    </message>
    <message>
        <source>There is no schedule at a rate of %1.</source>
        <translation>Il n&apos;y a pas de tableau d&apos;amortissement à un taux de %1.</translation>
    </message>
    <message>
        <source>The interest at %1 is too large for a schedule.</source>
        <translation>Les intérêts à %1 sont trop élevés pour un tableau d&apos;amortissement.</translation>
    </message>
    <message>
        <source>A payment of %1 a month does not cover the first month&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Une mensualité de %1 ne couvre pas les intérêts du premier mois, %2&#xa0;: le capital restant dû ne baisserait jamais.</translation>
    </message>
    <message>
        <source>The amount %1 is too large for a schedule: it must be less than %2.</source>
        <translation>Le montant %1 est trop élevé pour un tableau d&apos;amortissement&#xa0;: il doit être inférieur à %2.</translation>
    </message>
    <message>
        <source>A schedule whose first payment is in %1 runs past the year %2: for %3 the first payment must be in %4 or earlier.</source>
        <translation>Un tableau d&apos;amortissement dont la première échéance tombe en %1 dépasse l&apos;année %2&#xa0;: sur %3, la première échéance doit tomber en %4 ou avant.</translation>
    </message>
    <message>
        <source>A loan of %1 is too small for a schedule: its monthly payment rounds to %2.</source>
        <translation>Un prêt de %1 est trop petit pour un tableau d&apos;amortissement&#xa0;: sa mensualité s&apos;arrondit à %2.</translation>
    </message>
    <message>
        <source>There is no schedule for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>Il n&apos;y a pas de tableau d&apos;amortissement pour une durée de %1 ans&#xa0;: la durée doit être un nombre entier d&apos;années de 1 à %2.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a one-time payment: the loan is paid off with payment %3 (%4).</source>
        <translation>Il n&apos;y a pas d&apos;échéance %1 (%2) pour un remboursement anticipé&#xa0;: le prêt est remboursé avec l&apos;échéance %3 (%4).</translation>
    </message>
    <message>
        <source>There is no payment %1 for a one-time payment: the loan is paid off with payment %2.</source>
        <translation>Il n&apos;y a pas d&apos;échéance %1 pour un remboursement anticipé&#xa0;: le prêt est remboursé avec l&apos;échéance %2.</translation>
    </message>
    <message>
        <source>The loan is too large for a schedule: it must be less than %1.</source>
        <translation>Le prêt est trop élevé pour un tableau d&apos;amortissement&#xa0;: il doit être inférieur à %1.</translation>
    </message>
    <message>
        <source>The extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>Le versement supplémentaire est trop élevé pour un tableau d&apos;amortissement&#xa0;: il doit être inférieur à %1.</translation>
    </message>
    <message>
        <source>The payment is too large for a schedule: it must be less than %1.</source>
        <translation>La mensualité est trop élevée pour un tableau d&apos;amortissement&#xa0;: elle doit être inférieure à %1.</translation>
    </message>
    <message>
        <source>The payment with the extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>La mensualité avec le versement supplémentaire est trop élevée pour un tableau d&apos;amortissement&#xa0;: elle doit être inférieure à %1.</translation>
    </message>
    <message>
        <source>The payment with the one-time payments is too large for a schedule: it must be less than %1.</source>
        <translation>La mensualité avec les remboursements anticipés est trop élevée pour un tableau d&apos;amortissement&#xa0;: elle doit être inférieure à %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a time of years and months: 10 years 11 months</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>There is no rate change before the first payment.</source>
        <translation>Il n&apos;y a pas de changement de taux avant la première échéance.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a rate change: the loan is paid off with payment %3 (%4).</source>
        <translation>Il n&apos;y a pas d&apos;échéance %1 (%2) pour un changement de taux&#xa0;: le prêt est remboursé avec l&apos;échéance %3 (%4).</translation>
    </message>
    <message>
        <source>There is no payment %1 for a rate change: the loan is paid off with payment %2.</source>
        <translation>Il n&apos;y a pas d&apos;échéance %1 pour un changement de taux&#xa0;: le prêt est remboursé avec l&apos;échéance %2.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first payment&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Une échéance de %1 ne couvre pas les intérêts de la première échéance, %2&#x202f;; le capital restant ne baisserait jamais.</translation>
    </message>
    <message>
        <source>No rate from 0% to 100% gives a payment of %1: the payments run from %2 to %3.</source>
        <translation>Aucun taux de 0% à 100% ne donne une échéance de %1&#xa0;: les échéances vont de %2 à %3.</translation>
    </message>
    <message>
        <source>There is no schedule with %1 interest-only payments: the term has %2 payments.</source>
        <translation>Il n&apos;y a pas d&apos;échéancier avec %1 échéances d&apos;intérêts seuls&#xa0;: la durée compte %2 échéances.</translation>
    </message>
    <message>
        <source>There is no balloon with payment %1: the term ends with payment %2.</source>
        <translation>Il n&apos;y a pas de paiement final avec l&apos;échéance %1&#xa0;: la durée se termine avec l&apos;échéance %2.</translation>
    </message>
    <message>
        <source>At payment %1 the rate of %2 asks %3 of interest, more than the payment of %4 that is kept, so the balance would never fall.</source>
        <translation>À l&apos;échéance %1, le taux de %2 demande %3 d&apos;intérêts, plus que l&apos;échéance gardée de %4&#x202f;; le capital restant dû ne baisserait jamais.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 does not pay off the loan within %n year(s).</source>
        <translation>
            <numerusform>Une échéance de %1 ne rembourse pas le prêt en %n an.</numerusform>
            <numerusform>Une échéance de %1 ne rembourse pas le prêt en %n ans.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n échéance</numerusform>
            <numerusform>%n échéances</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Year</source>
        <extracomment>A column heading of the amortization schedule, short: the payment&apos;s or the year&apos;s number.</extracomment>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital amorti</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>A column heading: what was paid beyond the monthly payment (the monthly extra and one-time payments), short.</extracomment>
        <translation>Versement suppl.</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>A column heading: what is still owed after the payment.</extracomment>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Escrow</source>
        <extracomment>A column heading: taxes and insurance paid with the payment into escrow.</extracomment>
        <translation>Séquestre</translation>
    </message>
    <message>
        <source>MI</source>
        <extracomment>A column heading: mortgage insurance, as short as the language allows.</extracomment>
        <translation>AH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>, extra each month %1</source>
        <translation>, versement supplémentaire mensuel %1</translation>
    </message>
    <message>
        <source>, first payment %1</source>
        <translation>, première échéance %1</translation>
    </message>
    <message>
        <source>Payment %1 (%2): %3</source>
        <translation>Échéance %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Échéance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payments: %1</source>
        <translation>Échéances&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total paid: %1</source>
        <translation>Total payé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total interest: %1</source>
        <translation>Total des intérêts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paid off in %1</source>
        <translation>Remboursé en %1</translation>
    </message>
    <message>
        <source>, in %1</source>
        <extracomment>Added to &quot;Paid off in %1&quot;: the day or month of the last payment.</extracomment>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>The extra amount saves %1 and %2 of interest</source>
        <translation>Le versement supplémentaire fait gagner %1 et %2 d&apos;intérêts</translation>
    </message>
    <message>
        <source>The extra payments save %1 and %2 of interest</source>
        <translation>Les versements supplémentaires font gagner %1 et %2 d&apos;intérêts</translation>
    </message>
    <message>
        <source>One-time payment: %1</source>
        <translation>Remboursement anticipé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, monthly payment %4</source>
        <translation>Prêt de %1 à %2 sur %3, mensualité %4</translation>
    </message>
    <message>
        <source>%1 at %2 for %3</source>
        <translation>%1 à %2 sur %3</translation>
    </message>
    <message>
        <source>Escrow for tax and insurance: %1 a month</source>
        <translation>Séquestre pour impôt et assurance&#xa0;: %1 par mois</translation>
    </message>
    <message>
        <source>HOA dues: %1 a month</source>
        <translation>Charges de copropriété&#xa0;: %1 par mois</translation>
    </message>
    <message>
        <source>Monthly cost with mortgage insurance, payments %1 to %2: %3</source>
        <translation>Coût mensuel avec assurance hypothécaire, paiements %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Monthly cost after it, payments %1 to %2: %3</source>
        <translation>Coût mensuel ensuite, paiements %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Monthly cost, payments %1 to %2: %3</source>
        <translation>Coût mensuel, paiements %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>No mortgage insurance is due</source>
        <translation>Aucune assurance hypothécaire n&apos;est due</translation>
    </message>
    <message>
        <source>Mortgage insurance ends after payment %1</source>
        <translation>L&apos;assurance hypothécaire prend fin après le paiement %1</translation>
    </message>
    <message>
        <source>A %1 payment of %2 on %3 for %4 is a rate of %5 (its level payment %6)</source>
        <translation>Une échéance (%1) de %2 sur %3 pendant %4 correspond à un taux de %5 (son échéance constante %6)</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, %4 payment %5</source>
        <translation>Prêt de %1 à %2 sur %3, échéance (%4) de %5</translation>
    </message>
    <message>
        <source>, compounded %1</source>
        <translation>, intérêts composés %1</translation>
    </message>
    <message>
        <source>, initial repayment %1</source>
        <translation>, amortissement initial %1</translation>
    </message>
    <message>
        <source>, interest only for %1 payments</source>
        <translation>, intérêts seuls pendant %1 échéances</translation>
    </message>
    <message>
        <source>, balloon with payment %1</source>
        <translation>, paiement final avec l&apos;échéance %1</translation>
    </message>
    <message>
        <source>, extra with each payment %1</source>
        <translation>, versement supplémentaire à chaque échéance %1</translation>
    </message>
    <message>
        <source>, the payment kept at rate changes</source>
        <translation>, échéance gardée aux changements de taux</translation>
    </message>
    <message>
        <source>, recast after one-time payments</source>
        <translation>, échéance recalculée après les remboursements anticipés</translation>
    </message>
    <message>
        <source>At the end of the fixed rate (payment %1): balance %2, interest paid %3</source>
        <translation>À la fin du taux fixe (échéance %1)&#xa0;: capital restant %2, intérêts payés %3</translation>
    </message>
    <message>
        <source>Rate change: %1</source>
        <translation>Changement de taux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SchedulePicture</name>
    <message>
        <source>Balance and each year&apos;s interest and principal</source>
        <translation>Capital restant dû, intérêts et capital par an</translation>
    </message>
    <message>
        <source>Paid in the year</source>
        <translation>Payé dans l&apos;année</translation>
    </message>
    <message>
        <source>Balance and cumulative cost, by year</source>
        <translation>Capital restant dû et coût cumulé, par année</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>cost so far</source>
        <translation>coût cumulé</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the report is made</comment>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>What the loan costs</source>
        <translation>Ce que coûte le prêt</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The spreadsheet cannot be made: %1</source>
        <translation>Le classeur ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>no temporary file</source>
        <translation>pas de fichier temporaire</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Taux annuel (%)</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Durée en années</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Versement supplémentaire chaque mois</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>One-time payment</source>
        <translation>Remboursement anticipé</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>le classeur ne peut pas être commencé</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>Excel spreadsheets (*.xlsx)</source>
        <translation>Classeurs Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Classeurs OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Save as Spreadsheet</source>
        <translation>Enregistrer en tableur</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>Aucune donnée reçue depuis %1 secondes</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds</source>
        <translation>Pas de réponse complète en %1 secondes</translation>
    </message>
    <message>
        <source>The read-me address %1 is not an http:// or https:// address</source>
        <translation>L&apos;adresse du fichier Lisez-moi %1 n&apos;est pas une adresse http:// ou https://</translation>
    </message>
    <message>
        <source>The download address %1 is not an http:// or https:// address</source>
        <translation>L&apos;adresse de téléchargement %1 n&apos;est pas une adresse http:// ou https://</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Téléchargement annulé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; on the information page cannot be read</source>
        <translation>La date «&#xa0;%1&#xa0;» de la page d&apos;information est illisible</translation>
    </message>
    <message>
        <source>The information page was redirected more than %1 times</source>
        <translation>La page d&apos;information a été redirigée plus de %1 fois</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum</source>
        <translation>Le fichier téléchargé ne correspond pas à sa somme de contrôle publiée</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Le composant HTTP est occupé</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>update check failed: %1</source>
        <translation>la recherche de mise à jour a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Version actuelle&#xa0;: %1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Version la plus récente&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>QUORBEL_UPDATE_URL does not begin with http:// or https://</source>
        <translation>QUORBEL_UPDATE_URL ne commence pas par http:// ou https://</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>The information page lists %1, which is not an https:// address though the page is</source>
        <translation>La page d&apos;information indique %1, qui n&apos;est pas une adresse https:// alors que la page en est une</translation>
    </message>
    <message>
        <source>The information page lists %1, which is not an http:// or https:// address</source>
        <translation>La page d&apos;information indique %1, qui n&apos;est pas une adresse http:// ou https://</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Cancel the request</source>
        <translation>Annuler la requête</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Cancel the download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>WUpdate</name>
    <message>
        <source>Corvella Software Update Center</source>
        <translation>Centre de mise à jour de Corvella Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Application actuelle</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nom de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version actuelle&#xa0;:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version actuelle</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Date de compilation actuelle&#xa0;:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Date de compilation actuelle</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Informations en ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Adresse de téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État de la mise à jour&#xa0;:  inconnu</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Date de compilation&#xa0;:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Version la plus récente sur le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Rechercher une mise à &amp;jour</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Obtenir la mise à jour</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Fermer le centre de mise à jour</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>L&apos;obtention des informations a échoué&#xa0;:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
</context>
<context>
    <name>WebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version,<byte value="xd"/>car aucune adresse d&apos;accueil n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Adresse d&apos;accueil manquante</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version,<byte value="xd"/>car aucune information de balise n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Informations de balise manquantes</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>Impossible d&apos;obtenir les informations de version depuis Internet.<byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Impossible d&apos;obtenir les informations de version depuis Internet.<byte value="xd"/>Erreur&#xa0;: «&#xa0;%1.&#xa0;»</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>La version actuelle est %1.<byte value="xd"/>La version %2 est disponible.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Télécharger la mise à jour&#x202f;?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum. It has not been started.</source>
        <translation>Le fichier téléchargé ne correspond pas à sa somme de contrôle publiée. Il n&apos;a pas été lancé.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Une erreur s&apos;est produite pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Une erreur s&apos;est produite pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur&#xa0;: «&#xa0;%1.&#xa0;»</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Voulez-vous installer la mise à jour maintenant&#x202f;?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>Cela fermera %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The downloaded file could not be verified.</source>
        <translation><byte value="xd"/>Le fichier téléchargé n&apos;a pas pu être vérifié.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Impossible de lancer le programme.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Voulez-vous afficher le fichier Lisez-moi&#x202f;?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Téléchargement du fichier Lisez-moi</translation>
    </message>
    <message>
        <source>The ReadMe file could not be retrieved: %1.</source>
        <translation>Le fichier Lisez-moi n&apos;a pas pu être obtenu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Obtention du fichier Lisez-moi…</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>L&apos;adresse de téléchargement ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
%2.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être lues depuis %1&#xa0;:
%2.</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
the server answered %2 %3.</source>
        <translation>Les informations de mise à jour n&apos;ont pas pu être lues depuis %1&#xa0;:
le serveur a répondu %2 %3.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
</context>
<context>
    <name>quorbel::HelpSystem</name>
    <message>
        <source>The help file %1 has no topic on how to use help.</source>
        <translation>Le fichier d&apos;aide %1 ne contient pas de rubrique sur l&apos;utilisation de l&apos;aide.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>Le fichier d&apos;aide %1 ne contient pas de rubrique %2.</translation>
    </message>
    <message>
        <source>No help file has been set.</source>
        <translation>Aucun fichier d&apos;aide n&apos;a été défini.</translation>
    </message>
</context>
<context>
    <name>quorbel::LoanDocument</name>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Prêts Quorbel (*.quorbel);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The loan in %1 has changed.
Do you want to save the changes?</source>
        <translation>Le prêt dans %1 a été modifié.
Voulez-vous enregistrer les modifications&#x202f;?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Ouvrir un prêt</translation>
    </message>
    <message>
        <source>loan.quorbel</source>
        <translation>pret.quorbel</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Enregistrer le prêt sous</translation>
    </message>
    <message>
        <source>The loan could not be saved in %1:
%2</source>
        <translation>Le prêt n&apos;a pas pu être enregistré dans %1&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>quorbel::TAboutBox</name>
    <message>
        <source>Corvella Software makes financial calculators that answer</source>
        <translation>Corvella Software conçoit des calculatrices financières</translation>
    </message>
    <message>
        <source>the everyday questions of home buyers, borrowers and</source>
        <translation>qui répondent aux questions quotidiennes des acheteurs,</translation>
    </message>
    <message>
        <source>savers, quickly and without fuss.</source>
        <translation>emprunteurs et épargnants, vite et simplement.</translation>
    </message>
    <message>
        <source>Please visit our Internet site at</source>
        <translation>Visitez notre site Internet à l&apos;adresse</translation>
    </message>
    <message>
        <source>where more of our calculators are</source>
        <translation>où d&apos;autres calculatrices vous attendent</translation>
    </message>
    <message>
        <source>waiting for you to download.</source>
        <translation>en téléchargement.</translation>
    </message>
    <message>
        <source>Do you have a question or a suggestion</source>
        <translation>Vous avez une question ou une suggestion</translation>
    </message>
    <message>
        <source>about Corvella Software or one of our</source>
        <translation>à propos de Corvella Software ou de l&apos;une de</translation>
    </message>
    <message>
        <source>calculators? We would like to hear it:</source>
        <translation>nos calculatrices&#x202f;? Écrivez-nous&#xa0;:</translation>
    </message>
    <message>
        <source> Click to visit our website ...</source>
        <translation> Cliquez pour visiter notre site web…</translation>
    </message>
    <message>
        <source> Click to send email ...</source>
        <translation> Cliquez pour envoyer un e-mail…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 Corvella Software. All rights reserved.</source>
        <translation>Copyright © 2026 Corvella Software. Tous droits réservés.</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>the window title; %1 is the program&apos;s name and version</comment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>quorbel::THelpViewer</name>
    <message>
        <source>Quorbel Help</source>
        <translation>Aide de Quorbel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot recherché&#xa0;:</translation>
    </message>
    <message>
        <source>Topics f&amp;ound:</source>
        <translation>&amp;Rubriques trouvées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Quorbel Help - %1</source>
        <comment>the window title; %1 is the topic&apos;s title</comment>
        <translation>Aide de Quorbel - %1</translation>
    </message>
    <message>
        <source>Keywords</source>
        <extracomment>What a screen reader calls the help index&apos;s list of keywords.</extracomment>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Topic</source>
        <extracomment>What a screen reader calls the help window&apos;s text of the shown topic.</extracomment>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Rubriques trouvées</translation>
    </message>
</context>
<context>
    <name>quorbel::TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>What a screen reader says of the status line&apos;s progress pane.</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>What a screen reader says of the status line&apos;s pane with the hint of the control under the pointer.</extracomment>
        <translation>Indication</translation>
    </message>
</context>
<context>
    <name>quorbel::TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <extracomment>The print job&apos;s name and the end of &quot;Preparing report %1&quot; while the chart is made.</extracomment>
        <translation>des résultats</translation>
    </message>
    <message>
        <source>Mortgage Payment Chart</source>
        <translation>Tableau des mensualités du prêt</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or the</source>
        <translation>REMARQUE&#xa0;:  Malgré tout le soin apporté à ces calculs, il n&apos;existe AUCUNE GARANTIE, expresse ou implicite, de leur exactitude ou de</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making any financial decisions.</source>
        <translation>leur application à votre situation financière.  Consultez votre conseiller qualifié avant toute décision financière.</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the chart is made</comment>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>the term in the header line; English keeps &quot;years&quot; also for 1</comment>
        <translation>%1 ans</translation>
    </message>
</context>
<context>
    <name>quorbel::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmAfford</name>
    <message>
        <source>What Can I Afford</source>
        <translation>Combien puis-je emprunter&#x202f;?</translation>
    </message>
    <message>
        <source>Monthly &amp;payment you can afford:</source>
        <translation>&amp;Mensualité supportable&#xa0;:</translation>
    </message>
    <message>
        <source>Monthly payment you can afford</source>
        <translation>Mensualité supportable</translation>
    </message>
    <message>
        <source>Term: %1 years    Rate: %2</source>
        <translation>Durée&#xa0;: %1 ans    Taux&#xa0;: %2</translation>
    </message>
    <message>
        <source>Largest loan by term and rate</source>
        <translation>Prêt le plus élevé selon la durée et le taux</translation>
    </message>
    <message>
        <source>&amp;Use This Loan</source>
        <translation>&amp;Utiliser ce prêt</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Or gross monthly &amp;income:</source>
        <translation>Ou revenu &amp;brut mensuel&#xa0;:</translation>
    </message>
    <message>
        <source>Gross monthly income</source>
        <translation>Revenu brut mensuel</translation>
    </message>
    <message>
        <source>Other &amp;debts a month:</source>
        <translation>Autres &amp;dettes par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Autres dettes par mois</translation>
    </message>
    <message>
        <source>Lender&apos;s &amp;rule:</source>
        <translation>&amp;Règle du prêteur&#xa0;:</translation>
    </message>
    <message>
        <source>Lender&apos;s rule: 28/36, 35 or a percent of income</source>
        <translation>Règle du prêteur&#xa0;: 28/36, 35 ou un pourcentage du revenu</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>É&amp;chéances&#xa0;:</translation>
    </message>
    <message>
        <source>Rate c&amp;ompounded:</source>
        <translation>Capitali&amp;sation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Payment you can afford, %1:</source>
        <translation>&amp;Versement supportable, %1&#xa0;:</translation>
    </message>
    <message>
        <source>Payment you can afford, %1</source>
        <translation>Versement supportable, %1</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>&amp;Taxe foncière par an&#xa0;:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Taxe foncière par an</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Assura&amp;nce habitation par an&#xa0;:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Assurance habitation par an</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>C&amp;harges de copropriété par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Charges de copropriété par mois</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>Assurance hypothécaire &amp;par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Assurance hypothécaire par mois</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Comparer des prêts</translation>
    </message>
    <message>
        <source>The loans compared</source>
        <translation>Les prêts comparés</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Seuil de rentabilité</translation>
    </message>
    <message>
        <source>&amp;Add Loan File ...</source>
        <translation>&amp;Ajouter un fichier de prêt…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF ...</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Up to four loans are compared at a time.</source>
        <translation>Quatre prêts au plus sont comparés à la fois.</translation>
    </message>
    <message>
        <source>the lowest</source>
        <translation>la valeur la plus basse</translation>
    </message>
    <message>
        <source>Add loan files to compare: two to four loans.</source>
        <translation>Ajoutez des fichiers de prêt à comparer&#xa0;: deux à quatre prêts.</translation>
    </message>
    <message>
        <source>Balance and cumulative cost of each loan</source>
        <translation>Capital restant dû et coût cumulé de chaque prêt</translation>
    </message>
    <message>
        <source>Add Loan Files</source>
        <translation>Ajouter des fichiers de prêt</translation>
    </message>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Prêts Quorbel (*.quorbel);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The comparison could not be saved in %1:
%2</source>
        <translation>La comparaison n&apos;a pas pu être enregistrée dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>comparison.pdf</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>comparaison.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Preparing Loan Comparison</source>
        <translation>Préparation de la comparaison de prêts</translation>
    </message>
    <message>
        <source>Save as &amp;Spreadsheet ...</source>
        <translation>Enregistrer en &amp;tableur…</translation>
    </message>
    <message>
        <source>comparison.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>comparaison.xlsx</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;Loan:</source>
        <translation>P&amp;rêt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <translation>A&amp;nnées&#xa0;:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>Ta&amp;ux&#xa0;:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Add &amp;Typed Loan</source>
        <translation>A&amp;jouter le prêt tapé</translation>
    </message>
    <message>
        <source>Typed loan %1</source>
        <translation>Prêt tapé %1</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>REMARQUE&#xa0;:  Bien que tout ait été fait pour garantir l&apos;exactitude de ces calculs,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>il n&apos;existe  AUCUNE GARANTIE,  expresse ou implicite, quant à l&apos;exactitude de ces informations ou à leur application à votre situation financière.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consultez votre conseiller financier avant de prendre toute décision financière.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source> Close Disclaimer</source>
        <translation> Fermer l&apos;avertissement</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmMain</name>
    <message>
        <source>Print Preview ...</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Show Disclaimer ...</source>
        <translation>Afficher l&apos;avertissement…</translation>
    </message>
    <message>
        <source>Check for update ...</source>
        <translation>Rechercher une mise à jour…</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Aide…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas des montants du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Années&#xa0;:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taux&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas des taux d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Corvella on the Web</source>
        <translation>Corvella sur le &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Freeware Library</source>
        <translation>Bibliothèque de &amp;logiciels gratuits</translation>
    </message>
    <message>
        <source>&amp;Quorbel Page</source>
        <translation>Page &amp;Quorbel</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Boîte à &amp;idées</translation>
    </message>
    <message>
        <source>Contact Corvella by &amp;Email</source>
        <translation>Écrire à Corvella par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>Envoyer des &amp;suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le support &amp;technique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide…</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utilisation de l&apos;aide</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Rechercher une &amp;mise à jour…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule ...</source>
        <translation>&amp;Tableau d&apos;amortissement…</translation>
    </message>
    <message>
        <source>What Can I &amp;Afford ...</source>
        <translation>&amp;Combien puis-je emprunter…</translation>
    </message>
    <message>
        <source>What Can I A&amp;fford ...</source>
        <translation>&amp;Combien puis-je emprunter…</translation>
    </message>
    <message>
        <source>Results of this calculation cannot be determined
<byte value="xd"/>using the values you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with different values.</source>
        <translation>Les résultats de ce calcul ne peuvent pas être déterminés
<byte value="xd"/>avec les valeurs que vous avez saisies.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec d&apos;autres valeurs.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur non identifiée s&apos;est produite.</translation>
    </message>
    <message>
        <source>Preparing Mortgage Payment Chart</source>
        <translation>Préparation du tableau des mensualités</translation>
    </message>
    <message>
        <source>       Welcome to Corvella Software&apos;s Quorbel</source>
        <translation>       Bienvenue dans Quorbel de Corvella Software</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Payment table</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>payment at %1 and %2</source>
        <translation>mensualité pour %1 à %2</translation>
    </message>
    <message>
        <source>&amp;Disclaimer ...</source>
        <translation>&amp;Avertissement…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Compare Loans...</source>
        <translation>Com&amp;parer des prêts…</translation>
    </message>
    <message>
        <source>Compare With Entered &amp;Loan</source>
        <translation>Comparer avec le prêt &amp;saisi</translation>
    </message>
    <message>
        <source>Entered loan</source>
        <translation>Prêt saisi</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmPreview</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Affiche la page précédente</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Affiche la page suivante</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Réduire</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Fait tenir la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page à sa taille réelle</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> A&amp;grandir</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Fait tenir la largeur de la page dans la fenêtre</translation>
    </message>
    <message>
        <source> PD&amp;F</source>
        <translation> &amp;PDF</translation>
    </message>
    <message>
        <source>Saves the chart as a PDF file</source>
        <translation>Enregistre le tableau dans un fichier PDF</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Imprime le document</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Quitte l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saves the schedule as a PDF file</source>
        <translation>Enregistre le tableau d&apos;amortissement dans un fichier PDF</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <comment>the window title; %1 is the program&apos;s name</comment>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Saves the comparison as a PDF file</source>
        <translation>Enregistre la comparaison dans un fichier PDF</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>&amp;Versement supplémentaire mensuel&#xa0;:</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Versement supplémentaire mensuel</translation>
    </message>
    <message>
        <source>By &amp;month</source>
        <translation>Par &amp;mois</translation>
    </message>
    <message>
        <source>By &amp;year</source>
        <translation>Par &amp;année</translation>
    </message>
    <message>
        <source>Month of the first payment</source>
        <translation>Mois de la première échéance</translation>
    </message>
    <message>
        <source>&amp;One-time payment with payment</source>
        <translation>Remb&amp;oursement anticipé avec l&apos;échéance</translation>
    </message>
    <message>
        <source>Payment number of the one-time payment</source>
        <translation>Numéro de l&apos;échéance du remboursement anticipé</translation>
    </message>
    <message>
        <source>Amount of the one-time payment</source>
        <translation>Montant du remboursement anticipé</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>One-time payments</source>
        <translation>Remboursements anticipés</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Balance and yearly interest and principal</source>
        <translation>Capital restant dû, intérêts et capital annuels</translation>
    </message>
    <message>
        <source>Save as &amp;CSV ...</source>
        <translation>Enregistrer en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>The schedule could not be saved in %1:
%2</source>
        <translation>Le tableau d&apos;amortissement n&apos;a pas pu être enregistré dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>amortissement.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Preparing Amortization Schedule</source>
        <translation>Préparation du tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Première échéance&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Costs of the &amp;loan and of owning</source>
        <translation>Coûts &amp;du prêt et de la propriété</translation>
    </message>
    <message>
        <source>Point&amp;s (%):</source>
        <translation>Poin&amp;ts (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Points paid at closing, in percent of the loan</source>
        <translation>Points payés à la signature, en pour cent du prêt</translation>
    </message>
    <message>
        <source>F&amp;ees:</source>
        <translation>&amp;Frais&#xa0;:</translation>
    </message>
    <message>
        <source>Other prepaid finance charges</source>
        <translation>Autres frais financiers payés d&apos;avance</translation>
    </message>
    <message>
        <source>Home &amp;value:</source>
        <translation>Valeur du &amp;logement&#xa0;:</translation>
    </message>
    <message>
        <source>The home&apos;s original value</source>
        <translation>La valeur d&apos;origine du logement</translation>
    </message>
    <message>
        <source>&amp;Tax a year:</source>
        <translation>Ta&amp;xe par an&#xa0;:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Taxe foncière par an</translation>
    </message>
    <message>
        <source>I&amp;nsurance a year:</source>
        <translation>Assura&amp;nce par an&#xa0;:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Assurance habitation par an</translation>
    </message>
    <message>
        <source>&amp;HOA a month:</source>
        <translation>C&amp;harges par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Charges de copropriété par mois</translation>
    </message>
    <message>
        <source>M&amp;I a month:</source>
        <translation>Ass&amp;urance hypothécaire par mois&#xa0;:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Assurance hypothécaire par mois</translation>
    </message>
    <message>
        <source>schedule.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>amortissement.xlsx</translation>
    </message>
    <message>
        <source>Save as Sprea&amp;dsheet ...</source>
        <translation>&amp;Enregistrer en tableur…</translation>
    </message>
    <message>
        <source>&amp;Ways of paying the loan</source>
        <translation>Fa&amp;çons de rembourser le prêt</translation>
    </message>
    <message>
        <source>How often the payment is made</source>
        <translation>À quelle fréquence l&apos;échéance est versée</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>Fré&amp;quence&#xa0;:</translation>
    </message>
    <message>
        <source>How the rate compounds</source>
        <translation>Comment le taux est capitalisé</translation>
    </message>
    <message>
        <source>Rate compo&amp;unded:</source>
        <translation>Capitali&amp;sation&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Payments that pay the interest alone</source>
        <translation>Échéances qui ne paient que les intérêts</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Échéances d&apos;intérêts seuls&#xa0;:</translation>
    </message>
    <message>
        <source>Year whose last payment pays the balance</source>
        <translation>Année dont la dernière échéance paie le capital restant dû</translation>
    </message>
    <message>
        <source>&amp;Balloon in year:</source>
        <translation>Paiement final l&apos;ann&amp;ée&#xa0;:</translation>
    </message>
    <message>
        <source>Years of a fixed rate</source>
        <translation>Années à taux fixe</translation>
    </message>
    <message>
        <source>Fixed rate for years:</source>
        <translation>Taux fixe pendant (ans)&#xa0;:</translation>
    </message>
    <message>
        <source>The payment made instead of the level one</source>
        <translation>L&apos;échéance versée au lieu de l&apos;échéance constante</translation>
    </message>
    <message>
        <source>Payment instead:</source>
        <translation>Échéance à la place&#xa0;:</translation>
    </message>
    <message>
        <source>Lower payment after a one-time payment</source>
        <translation>Échéance plus basse après un remboursement anticipé</translation>
    </message>
    <message>
        <source>Payment number of the rate change</source>
        <translation>Numéro de l&apos;échéance du changement de taux</translation>
    </message>
    <message>
        <source>Rate change with payment:</source>
        <translation>Changement de taux à l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>The annual rate from that payment on</source>
        <translation>Le taux annuel à partir de cette échéance</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Nouveau taux (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Add rate chan&amp;ge</source>
        <translation>Ajouter le chan&amp;gement de taux</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Retirer le changement de taux</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Keep the payment at rate changes</source>
        <translation>Garder l&apos;échéance aux changements de taux</translation>
    </message>
    <message>
        <source>on day</source>
        <translation>le jour</translation>
    </message>
    <message>
        <source>Day of the month of the first payment</source>
        <translation>Jour du mois de la première échéance</translation>
    </message>
    <message>
        <source>MI payments:</source>
        <translation>Échéances assurées&#xa0;:</translation>
    </message>
    <message>
        <source>Payments that carry mortgage insurance; by the home value when none</source>
        <translation>Échéances qui portent l&apos;assurance hypothécaire&#xa0;; selon la valeur du logement si aucune</translation>
    </message>
    <message>
        <source>by value</source>
        <translation>selon la valeur</translation>
    </message>
    <message>
        <source>Funded on:</source>
        <translation>Versé le&#xa0;:</translation>
    </message>
    <message>
        <source>The loan is funded on a day of its own</source>
        <translation>Le prêt est versé un jour qui lui est propre</translation>
    </message>
    <message>
        <source>Day the money is advanced</source>
        <translation>Jour où les fonds sont versés</translation>
    </message>
    <message>
        <source>APR by the EU method (an effective annual rate)</source>
        <translation>TAEG selon la méthode de l&apos;UE (un taux annuel effectif)</translation>
    </message>
    <message>
        <source>Initial repayment in percent of the loan a year; the term follows from it</source>
        <translation>Amortissement initial en pourcentage du prêt par an&#xa0;; la durée en découle</translation>
    </message>
    <message>
        <source>Initial repayment (%):</source>
        <translation>Amortissement initial (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Day from which the rate changes</source>
        <translation>Jour à partir duquel le taux change</translation>
    </message>
    <message>
        <source>or on:</source>
        <translation>ou le&#xa0;:</translation>
    </message>
    <message>
        <source>An initial repayment takes the place of a payment instead and of interest-only payments.</source>
        <translation>Un amortissement initial remplace une échéance à la place et des échéances d&apos;intérêts seuls.</translation>
    </message>
</context>
</TS>
