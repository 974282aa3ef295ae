<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Afford</name>
    <message>
        <source>A payment of %1 buys no loan: the payment must be at least %2.</source>
        <translation>Un pago de %1 no alcanza para ningún préstamo: el pago debe ser de al menos %2.</translation>
    </message>
    <message>
        <source>There is no loan for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>No hay préstamo para un plazo de %1 años: el plazo debe ser un número entero de años de 1 a %2.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 for %2 at %3 buys a loan of up to %4</source>
        <translation>Un pago mensual de %1 a %2 al %3 alcanza para un préstamo de hasta %4</translation>
    </message>
    <message>
        <source>Term / Rate</source>
        <translation>Plazo / Tasa</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Un pago de %1 al mes alcanza al %2 a %n año para más que el mayor préstamo que calcula este programa, %3.</numerusform>
            <numerusform>Un pago de %1 al mes alcanza al %2 a %n años para más que el mayor préstamo que calcula este programa, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 a month buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Un pago de %1 al mes no alcanza para ningún préstamo al %2 a %n año.</numerusform>
            <numerusform>Un pago de %1 al mes no alcanza para ningún préstamo al %2 a %n años.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month leaves %3 for the loan&apos;s payment, which buys nothing.</source>
        <translation>Según la regla %1, un ingreso de %2 al mes deja %3 para el pago del préstamo, lo que no alcanza para ningún préstamo.</translation>
    </message>
    <message>
        <source>Under the rule %1 an income of %2 a month allows %3 for housing</source>
        <translation>Según la regla %1, un ingreso de %2 al mes permite %3 para la vivienda</translation>
    </message>
    <message>
        <source> after other debts of %1</source>
        <translation> después de otras deudas de %1</translation>
    </message>
    <message>
        <source>, %1 of it for taxes, insurance and dues</source>
        <translation>, %1 de ello para impuestos, seguro y cuotas</translation>
    </message>
    <message>
        <source>The rule %1 is not 28/36 or a percent of income above 0 up to 100.</source>
        <translation>La regla %1 no es 28/36 ni un porcentaje del ingreso mayor que 0 hasta 100.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys more at %2 for %n year(s) than the largest loan this program handles, %3.</source>
        <translation>
            <numerusform>Un pago de %1 financiaría al %2 a %n año más que el mayor préstamo que calcula este programa, %3.</numerusform>
            <numerusform>Un pago de %1 financiaría al %2 a %n años más que el mayor préstamo que calcula este programa, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 buys no loan at %2 for %n year(s).</source>
        <translation>
            <numerusform>Un pago de %1 no financia ningún préstamo al %2 a %n año.</numerusform>
            <numerusform>Un pago de %1 no financia ningún préstamo al %2 a %n años.</numerusform>
        </translation>
    </message>
    <message>
        <source>A %1 payment of %2 for %3 at %4 buys a loan of up to %5</source>
        <translation>Un pago (%1) de %2 durante %3 al %4 financia un préstamo de hasta %5</translation>
    </message>
    <message>
        <source> (compounded %1)</source>
        <translation> (intereses capitalizados %1)</translation>
    </message>
</context>
<context>
    <name>Apr</name>
    <message>
        <source>No rate makes the payments equal to the advances.</source>
        <translation>Ninguna tasa iguala los pagos a los desembolsos.</translation>
    </message>
    <message>
        <source>The payments do not repay the advances.</source>
        <translation>Los pagos no reembolsan los desembolsos.</translation>
    </message>
    <message>
        <source>Line %1 of the flows: %2</source>
        <translation>Línea %1 de los flujos: %2</translation>
    </message>
    <message>
        <source>A transaction needs an advance and a payment.</source>
        <translation>Una operación necesita un desembolso y un pago.</translation>
    </message>
    <message>
        <source>A payment on %1 comes before the first advance.</source>
        <translation>Un pago el %1 es anterior al primer desembolso.</translation>
    </message>
    <message>
        <source>not a date, an amount and advance or payment</source>
        <translation>no es una fecha, un importe y advance o payment</translation>
    </message>
    <message>
        <source>the date is not a day written YYYY-MM-DD</source>
        <translation>la fecha no es un día escrito AAAA-MM-DD</translation>
    </message>
    <message>
        <source>the amount is not above 0 with at most two decimals</source>
        <translation>el importe no es mayor que 0 con dos decimales como máximo</translation>
    </message>
    <message>
        <source>the kind is neither advance nor payment</source>
        <translation>el tipo no es ni advance ni payment</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 is larger than 16 MB.</source>
        <translation>El archivo %1 supera los 16 MB.</translation>
    </message>
    <message>
        <source>Amount financed: %1</source>
        <translation>Importe financiado: %1</translation>
    </message>
    <message>
        <source>Finance charge: %1</source>
        <translation>Cargo financiero: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1</source>
        <translation>Total de pagos: %1</translation>
    </message>
    <message>
        <source>Annual percentage rate: %1% (%2), US actuarial method</source>
        <translation>Tasa de porcentaje anual: %1&#xa0;% (%2), método actuarial de EE. UU.</translation>
    </message>
    <message>
        <source>Annual percentage rate of charge: %1% (%2), EU method</source>
        <translation>Tasa anual equivalente: %1&#xa0;% (%2), método de la UE</translation>
    </message>
    <message>
        <source>Prepaid finance charges: %1</source>
        <translation>Cargos financieros prepagados: %1</translation>
    </message>
    <message>
        <source>Of them interest before the first period: %1</source>
        <translation>De ellos, intereses antes del primer período: %1</translation>
    </message>
    <message>
        <source>%1 payment of %2, payment %3</source>
        <translation>%1 pago de %2, pago %3</translation>
    </message>
    <message>
        <source>%1 payments of %2 from payment %3</source>
        <translation>%1 pagos de %2 desde el pago %3</translation>
    </message>
    <message>
        <source>Unit period: %1</source>
        <translation>Período unitario: %1</translation>
    </message>
    <message>
        <source>The money is advanced on %1, not before the first payment on %2.</source>
        <translation>El dinero se desembolsa el %1, no antes del primer pago del %2.</translation>
    </message>
    <message>
        <source>The points and fees leave nothing financed.</source>
        <translation>Los puntos y comisiones no dejan nada financiado.</translation>
    </message>
    <message>
        <source>Loan amount: %1</source>
        <translation>Importe del préstamo: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Results of this calculation cannot be determined using the values you have entered.</source>
        <translation>Los resultados de este cálculo no se pueden determinar con los valores introducidos.</translation>
    </message>
    <message>
        <source>print the payment table instead of opening a window</source>
        <translation>imprime la tabla de pagos en lugar de abrir una ventana</translation>
    </message>
    <message>
        <source>print the amortization schedule of the entered cell instead</source>
        <translation>imprime en su lugar el calendario de amortización de la celda introducida</translation>
    </message>
    <message>
        <source>check for a newer version instead, without a window</source>
        <translation>busca en su lugar una versión más reciente, sin ventana</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>the same</source>
        <extracomment>--help&apos;s line for -h: it does the same as --help.</extracomment>
        <translation>lo mismo</translation>
    </message>
    <message>
        <source>the loan, with &quot;.&quot; as decimal point</source>
        <translation>el préstamo, con «.» como separador decimal</translation>
    </message>
    <message>
        <source>the term in years</source>
        <translation>el plazo en años</translation>
    </message>
    <message>
        <source>the annual rate in percent</source>
        <translation>la tasa anual en por ciento</translation>
    </message>
    <message>
        <source>the loan step (default 1000)</source>
        <translation>el incremento del préstamo (predeterminado 1000)</translation>
    </message>
    <message>
        <source>the rate step (default .25; .333 is one third)</source>
        <translation>el incremento de la tasa (predeterminado .25; .333 es un tercio)</translation>
    </message>
    <message>
        <source>schedule: an extra amount paid with every payment (default 0)</source>
        <translation>calendario: un pago extra con cada pago (predeterminado 0)</translation>
    </message>
    <message>
        <source>schedule: one line per year instead of one per month</source>
        <translation>calendario: una línea por año en lugar de una por mes</translation>
    </message>
    <message>
        <source>how the table is printed (default text)</source>
        <translation>cómo se imprime la tabla (predeterminado text)</translation>
    </message>
    <message>
        <source>update check: the information page (http:// or https://)</source>
        <translation>búsqueda de actualizaciones: la página de información (http:// o https://)</translation>
    </message>
    <message>
        <source>write the payment chart (with --schedule the schedule) to FILE as PDF</source>
        <translation>escribe la tabla de pagos (con --schedule el calendario) en FILE como PDF</translation>
    </message>
    <message>
        <source>the PDF&apos;s paper (default: the default printer&apos;s, or the locale&apos;s)</source>
        <translation>el papel del PDF (predeterminado: el de la impresora predeterminada o el de la configuración regional)</translation>
    </message>
    <message>
        <source>the currency symbol</source>
        <translation>el símbolo de moneda</translation>
    </message>
    <message>
        <source>the positive currency pattern, 0..3</source>
        <translation>el formato de moneda positivo, 0..3</translation>
    </message>
    <message>
        <source>the negative currency pattern, 0..15</source>
        <translation>el formato de moneda negativo, 0..15</translation>
    </message>
    <message>
        <source>the thousands separator</source>
        <translation>el separador de miles</translation>
    </message>
    <message>
        <source>the decimal separator</source>
        <translation>el separador decimal</translation>
    </message>
    <message>
        <source>is not one of %1</source>
        <translation>no es uno de %1</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is not a whole number of 0 or more</source>
        <translation>no es un número entero de 0 o más</translation>
    </message>
    <message>
        <source>does not begin with http:// or https://</source>
        <translation>no empieza por http:// o https://</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; (see --help)</source>
        <translation>opción desconocida «%1» (véase --help)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>is not valid UTF-8</source>
        <translation>no es UTF-8 válido</translation>
    </message>
    <message>
        <source>--pdf goes with --table or --schedule</source>
        <translation>--pdf va con --table o --schedule</translation>
    </message>
    <message>
        <source>--paper goes with --pdf</source>
        <translation>--paper va con --pdf</translation>
    </message>
    <message>
        <source>Defaults: --loan %1 --years %2 --rate %3</source>
        <translation>Valores predeterminados: --loan %1 --years %2 --rate %3</translation>
    </message>
    <message>
        <source>Loan steps: %1</source>
        <translation>Incrementos del préstamo: %1</translation>
    </message>
    <message>
        <source>Rate steps: %1</source>
        <translation>Incrementos de la tasa: %1</translation>
    </message>
    <message>
        <source>the locale&apos;s %1; using the United States conventions</source>
        <translation>%1 de la configuración regional; se usan las convenciones de los Estados Unidos</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>es también el separador de miles</translation>
    </message>
    <message>
        <source>is also the decimal separator</source>
        <translation>es también el separador decimal</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>print the largest loan a monthly payment buys instead</source>
        <translation>imprime en su lugar el mayor préstamo que alcanza un pago mensual</translation>
    </message>
    <message>
        <source>schedule: a one-time payment with payment MONTH (or YYYY-MM)</source>
        <translation>calendario: un pago único con el pago MONTH (o AAAA-MM)</translation>
    </message>
    <message>
        <source>print the program&apos;s name and version</source>
        <translation>imprime el nombre y la versión del programa</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (see --help)</source>
        <translation>argumento inesperado «%1» (véase --help)</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>no display to open the window on; use --table to print the payment table instead</source>
        <translation>no hay pantalla en la que abrir la ventana; use --table para imprimir la tabla de pagos</translation>
    </message>
    <message>
        <source>update check: the seconds the whole check may take (default 30)</source>
        <translation>búsqueda de actualizaciones: los segundos que puede durar toda la búsqueda (predeterminado 30)</translation>
    </message>
    <message>
        <source>is not a number of seconds from 0.001 to 3600</source>
        <translation>no es un número de segundos de 0.001 a 3600</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 va con %2</translation>
    </message>
    <message>
        <source>--funded needs --start</source>
        <translation>--funded necesita --start</translation>
    </message>
    <message>
        <source>--mi needs --price or --mi-months</source>
        <translation>--mi necesita --price o --mi-months</translation>
    </message>
    <message>
        <source>use --payment or --income, not both</source>
        <translation>use --payment o --income, no ambos</translation>
    </message>
    <message>
        <source>is not an amount from 0 up to 10,000,000,000.00</source>
        <translation>no es un importe de 0 hasta 10.000.000.000,00</translation>
    </message>
    <message>
        <source>is not a percent from 0 to 100</source>
        <translation>no es un porcentaje de 0 a 100</translation>
    </message>
    <message>
        <source>print the loan&apos;s annual percentage rate instead</source>
        <translation>imprime en su lugar la tasa de porcentaje anual del préstamo</translation>
    </message>
    <message>
        <source>apr: of the date,amount,advance|payment rows in FILE</source>
        <translation>apr: de las filas date,amount,advance|payment de FILE</translation>
    </message>
    <message>
        <source>apr: the flows&apos; unit period (default month)</source>
        <translation>apr: el período unitario de los flujos (predeterminado month)</translation>
    </message>
    <message>
        <source>apr: the US actuarial rate or the EU effective rate (default us)</source>
        <translation>apr: la tasa actuarial de EE. UU. o la tasa efectiva de la UE (predeterminado us)</translation>
    </message>
    <message>
        <source>apr: points paid at closing, in percent</source>
        <translation>apr: puntos pagados al cierre, en porcentaje</translation>
    </message>
    <message>
        <source>apr: other prepaid finance charges</source>
        <translation>apr: otros cargos financieros prepagados</translation>
    </message>
    <message>
        <source>apr: the day the money is advanced (with --start)</source>
        <translation>apr: el día del desembolso (con --start)</translation>
    </message>
    <message>
        <source>is not a day written YYYY-MM-DD</source>
        <translation>no es un día escrito AAAA-MM-DD</translation>
    </message>
    <message>
        <source>the property tax, a year</source>
        <translation>el impuesto sobre la propiedad, al año</translation>
    </message>
    <message>
        <source>the homeowner&apos;s insurance, a year</source>
        <translation>el seguro de la vivienda, al año</translation>
    </message>
    <message>
        <source>the homeowners&apos; association dues, a month</source>
        <translation>las cuotas de la comunidad de propietarios, al mes</translation>
    </message>
    <message>
        <source>the mortgage insurance, a month</source>
        <translation>el seguro hipotecario, al mes</translation>
    </message>
    <message>
        <source>the home&apos;s original value: mortgage insurance ends at 78 % of it</source>
        <translation>el valor original de la vivienda: el seguro hipotecario termina al 78 % de él</translation>
    </message>
    <message>
        <source>is not an amount above 0</source>
        <translation>no es un importe mayor que 0</translation>
    </message>
    <message>
        <source>the number of payments with mortgage insurance instead</source>
        <translation>en su lugar, el número de pagos con seguro hipotecario</translation>
    </message>
    <message>
        <source>afford: the gross income, a month</source>
        <translation>afford: el ingreso bruto, al mes</translation>
    </message>
    <message>
        <source>afford: other debts paid a month</source>
        <translation>afford: otras deudas pagadas al mes</translation>
    </message>
    <message>
        <source>afford: the lender&apos;s rule on income (default 28/36)</source>
        <translation>afford: la regla del prestamista sobre el ingreso (predeterminado 28/36)</translation>
    </message>
    <message>
        <source>is not 28/36 or a percent of income above 0 up to 100</source>
        <translation>no es 28/36 ni un porcentaje del ingreso mayor que 0 hasta 100</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford, --apr and --check-update</source>
        <translation>use solo una de --table, --schedule, --afford, --apr y --check-update</translation>
    </message>
    <message>
        <source>use only one of --table, --schedule, --afford and --apr</source>
        <translation>use solo una de --table, --schedule, --afford y --apr</translation>
    </message>
    <message>
        <source>--afford needs --payment or --income</source>
        <translation>--afford necesita --payment o --income</translation>
    </message>
    <message>
        <source>compare the two to four loan files given instead</source>
        <translation>compara en su lugar los dos a cuatro archivos de préstamo indicados</translation>
    </message>
    <message>
        <source>take the terms from a loan file; other options override them</source>
        <translation>tomar las condiciones de un archivo de préstamo; las demás opciones prevalecen sobre ellas</translation>
    </message>
    <message>
        <source>--compare goes without another mode</source>
        <translation>--compare no va con ningún otro modo</translation>
    </message>
    <message>
        <source>--compare takes two to four loan files</source>
        <translation>--compare toma de dos a cuatro archivos de préstamo</translation>
    </message>
    <message>
        <source>--loan-file goes with one loan, not with loan files given as arguments</source>
        <translation>--loan-file va con un solo préstamo, no con archivos de préstamo dados como argumentos</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr | --check-update] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options and --update-url apply there too.
</source>
        <translation>Uso: quorbel [--table | --schedule | --afford | --apr | --check-update] [opciones]
       quorbel --compare FILE FILE [FILE FILE] [opciones]
       quorbel [opciones] [FILE]

Sin modo, abre la ventana de Quorbel, con el archivo de préstamo FILE si se indica; las opciones regionales y --update-url también se aplican allí.
</translation>
    </message>
    <message>
        <source>Usage: quorbel [--table | --schedule | --afford | --apr] [options]
       quorbel --compare FILE FILE [FILE FILE] [options]
       quorbel [options] [FILE]

Without a mode, opens the Quorbel window, with the loan file FILE if given; the regional options apply there too.
</source>
        <translation>Uso: quorbel [--table | --schedule | --afford | --apr] [opciones]
       quorbel --compare FILE FILE [FILE FILE] [opciones]
       quorbel [opciones] [FILE]

Sin modo, abre la ventana de Quorbel, con el archivo de préstamo FILE si se indica; las opciones regionales también se aplican allí.
</translation>
    </message>
    <message>
        <source>is not a whole number from %1 to 9999</source>
        <translation>no es un número entero de %1 a 9999</translation>
    </message>
    <message>
        <source>is not a payment number, YYYY-MM or YYYY-MM-DD, a colon and a number</source>
        <translation>no es un número de pago, YYYY-MM o YYYY-MM-DD, dos puntos y un número</translation>
    </message>
    <message>
        <source>schedule: the month (or day) of the first payment</source>
        <translation>calendario: el mes (o el día) del primer pago</translation>
    </message>
    <message>
        <source>is not a month written YYYY-MM or a day YYYY-MM-DD</source>
        <translation>no es un mes escrito YYYY-MM ni un día escrito YYYY-MM-DD</translation>
    </message>
    <message>
        <source>schedule: after a one-time payment, a lower payment instead of a shorter loan</source>
        <translation>calendario: tras un pago único, un pago menor en lugar de un préstamo más corto</translation>
    </message>
    <message>
        <source>afford: the payment to spend; schedule: the payment made instead of the level one; solve: the payment</source>
        <translation>capacidad: el pago disponible; calendario: el pago hecho en lugar del constante; tasa: el pago</translation>
    </message>
    <message>
        <source>monthly (default), semi-monthly, biweekly, weekly, accelerated-biweekly or accelerated-weekly</source>
        <translation>monthly (por defecto), semi-monthly, biweekly, weekly, accelerated-biweekly o accelerated-weekly</translation>
    </message>
    <message>
        <source>how the rate compounds: payment (default, with each payment), monthly, semi-annual or annual</source>
        <translation>cómo se capitaliza la tasa: payment (por defecto, con cada pago), monthly, semi-annual o annual</translation>
    </message>
    <message>
        <source>schedule: the annual rate from payment PAYMENT (or a date) on; the payment is worked out again</source>
        <translation>calendario: la tasa anual a partir del pago PAYMENT (o de una fecha); el pago se vuelve a calcular</translation>
    </message>
    <message>
        <source>schedule: a rate change keeps the payment and moves the term</source>
        <translation>calendario: un cambio de tasa mantiene el pago y mueve el plazo</translation>
    </message>
    <message>
        <source>schedule: the years of a fixed rate; the balance then owed is shown</source>
        <translation>calendario: los años de tasa fija; se muestra el saldo que se debe entonces</translation>
    </message>
    <message>
        <source>schedule: instead of --years, the payment repays PCT% of the loan in the first year besides the interest</source>
        <translation>calendario: en lugar de --years, el pago amortiza el PCT% del préstamo el primer año además de los intereses</translation>
    </message>
    <message>
        <source>is not a percentage above 0 and up to 100</source>
        <translation>no es un porcentaje mayor que 0 y hasta 100</translation>
    </message>
    <message>
        <source>schedule: the first N payments pay the interest alone</source>
        <translation>calendario: los N primeros pagos pagan solo los intereses</translation>
    </message>
    <message>
        <source>schedule: the balance is due with the last payment of year N</source>
        <translation>calendario: el saldo vence con el último pago del año N</translation>
    </message>
    <message>
        <source>print the annual rate whose level payment is the --payment</source>
        <translation>mostrar la tasa anual cuyo pago constante es el --payment</translation>
    </message>
    <message>
        <source>--solve goes with none of --table, --schedule, --afford and --apr</source>
        <translation>--solve no va con ninguna de --table, --schedule, --afford y --apr</translation>
    </message>
    <message>
        <source>--solve needs --payment</source>
        <translation>--solve necesita --payment</translation>
    </message>
    <message>
        <source>--initial-repayment takes the place of --years</source>
        <translation>--initial-repayment sustituye a --years</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --payment</source>
        <translation>use solo una de --initial-repayment y --payment</translation>
    </message>
    <message>
        <source>use only one of --initial-repayment and --interest-only</source>
        <translation>use solo una de --initial-repayment y --interest-only</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; names a month, which needs --start</source>
        <translation>%1: «%2» indica un mes, lo que necesita --start</translation>
    </message>
    <message>
        <source>is before the first payment</source>
        <translation>es anterior al primer pago</translation>
    </message>
    <message>
        <source>leaves no payment to repay the loan in a term of %1 payments</source>
        <translation>no deja ningún pago para amortizar el préstamo en un plazo de %1 pagos</translation>
    </message>
    <message>
        <source>is after the term of %1 years</source>
        <translation>es posterior al plazo de %1 años</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .xlsx spreadsheet</source>
        <translation>calendario o comparación: escribirlo en FILE como hoja de cálculo .xlsx</translation>
    </message>
    <message>
        <source>schedule or comparison: write it to FILE as an .ods spreadsheet</source>
        <translation>calendario o comparación: escribirlo en FILE como hoja de cálculo .ods</translation>
    </message>
    <message>
        <source>%1 goes with --schedule or --compare</source>
        <translation>%1 va con --schedule o --compare</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>its refinances go back too far</source>
        <translation>sus refinanciaciones se remontan demasiado</translation>
    </message>
    <message>
        <source>the loan it refinances has no first payment (&quot;start&quot;) to count the months from</source>
        <translation>el préstamo que refinancia no tiene primer pago («start») desde el que contar los meses</translation>
    </message>
    <message>
        <source>the loan it refinances has no payment in %1</source>
        <translation>el préstamo que refinancia no tiene ningún pago en %1</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Total monthly cost</source>
        <translation>Coste mensual total</translation>
    </message>
    <message>
        <source>Closing costs</source>
        <translation>Gastos de formalización</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Paid off in</source>
        <translation>Liquidado en</translation>
    </message>
    <message>
        <source>Balance after 5 years</source>
        <translation>Saldo tras 5 años</translation>
    </message>
    <message>
        <source>Balance after 10 years</source>
        <translation>Saldo tras 10 años</translation>
    </message>
    <message>
        <source>%1: both cost the same in the end.</source>
        <translation>%1: al final ambos cuestan lo mismo.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from the start.</source>
        <translation>%1: %2 cuesta menos desde el principio.</translation>
    </message>
    <message>
        <source>%1: %2 costs less from payment %3 on.</source>
        <translation>%1: %2 cuesta menos a partir del pago %3.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its higher closing costs in %2 months.</source>
        <translation>Su ahorro de %1 al mes compensa sus mayores gastos de formalización en %2 meses.</translation>
    </message>
    <message>
        <source>It saves %1 a month.</source>
        <translation>Ahorra %1 al mes.</translation>
    </message>
    <message>
        <source>%1 refinances %2 in %3, when %4 is owed.</source>
        <translation>%1 refinancia %2 en %3, cuando se deben %4.</translation>
    </message>
    <message>
        <source>It never costs less than keeping the old loan.</source>
        <translation>Nunca cuesta menos que mantener el préstamo anterior.</translation>
    </message>
    <message>
        <source>Its costs are repaid with payment %1.</source>
        <translation>Sus gastos quedan compensados con el pago %1.</translation>
    </message>
    <message>
        <source>Its saving of %1 a month repays its closing costs in %2 months.</source>
        <translation>Su ahorro de %1 al mes compensa sus gastos de formalización en %2 meses.</translation>
    </message>
    <message>
        <source>* the lowest</source>
        <translation>* el valor más bajo</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Tasa anual (APR)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Préstamos</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Frente a</translation>
    </message>
    <message>
        <source>Cheaper</source>
        <translation>Más barato</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Desde el pago</translation>
    </message>
    <message>
        <source>Monthly saving</source>
        <translation>Ahorro mensual</translation>
    </message>
    <message>
        <source>Months to repay the costs</source>
        <translation>Meses para recuperar los costes</translation>
    </message>
    <message>
        <source>keeping the old loan</source>
        <translation>mantener el préstamo anterior</translation>
    </message>
</context>
<context>
    <name>CompareReport</name>
    <message>
        <source>Loan Comparison</source>
        <translation>Comparación de préstamos</translation>
    </message>
</context>
<context>
    <name>Compounding</name>
    <message>
        <source>with each payment</source>
        <translation>con cada pago</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>mensualmente</translation>
    </message>
    <message>
        <source>semi-annually</source>
        <translation>semestralmente</translation>
    </message>
    <message>
        <source>annually</source>
        <translation>anualmente</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>Costs</name>
    <message>
        <source>Mortgage insurance needs the home&apos;s value or the number of its months.</source>
        <translation>El seguro hipotecario necesita el valor de la vivienda o el número de sus meses.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ErrorDispatch</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>the context id must be a whole number from 0 to 2147483647</source>
        <translation>el identificador de contexto debe ser un número entero de 0 a 2147483647</translation>
    </message>
    <message>
        <source>a link &quot;[[&quot; is not closed by &quot;]]&quot;</source>
        <translation>un enlace «[[» no está cerrado con «]]»</translation>
    </message>
    <message>
        <source>a link must start with a context id</source>
        <translation>un enlace debe empezar con un identificador de contexto</translation>
    </message>
    <message>
        <source>a link has an empty text</source>
        <translation>un enlace tiene un texto vacío</translation>
    </message>
    <message>
        <source>Cannot open the help file %1.</source>
        <translation>No se puede abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>Cannot read the help file %1.</source>
        <translation>No se puede leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>text before the first topic</source>
        <translation>texto antes del primer tema</translation>
    </message>
    <message>
        <source>@%1 belongs before the first topic</source>
        <translation>@%1 va antes del primer tema</translation>
    </message>
    <message>
        <source>@%1 is given twice</source>
        <translation>@%1 aparece dos veces</translation>
    </message>
    <message>
        <source>topic %1 is defined twice</source>
        <translation>el tema %1 está definido dos veces</translation>
    </message>
    <message>
        <source>@%1 outside a topic</source>
        <translation>@%1 fuera de un tema</translation>
    </message>
    <message>
        <source>the topic has a second title</source>
        <translation>el tema tiene un segundo título</translation>
    </message>
    <message>
        <source>the title is empty</source>
        <translation>el título está vacío</translation>
    </message>
    <message>
        <source>unknown directive @%1</source>
        <translation>directiva desconocida @%1</translation>
    </message>
    <message>
        <source>the topic has no @title</source>
        <translation>el tema no tiene @title</translation>
    </message>
    <message>
        <source>the link names topic %1, which does not exist</source>
        <translation>el enlace indica el tema %1, que no existe</translation>
    </message>
</context>
<context>
    <name>HttpCli</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>No se han recibido datos durante %1 segundos</translation>
    </message>
    <message>
        <source>Too many redirects (more than %1)</source>
        <translation>Demasiadas redirecciones (más de %1)</translation>
    </message>
    <message>
        <source>Redirect to %1 refused</source>
        <translation>Redirección a %1 rechazada</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Conexión interrumpida a petición</translation>
    </message>
    <message>
        <source>The document is larger than %1 bytes</source>
        <translation>El documento tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>Cannot write the document: %1</source>
        <translation>No se puede escribir el documento: %1</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>El componente HTTP está ocupado</translation>
    </message>
    <message>
        <source>The server&apos;s answer is not HTTP</source>
        <translation>La respuesta del servidor no es HTTP</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large: its head passed %1 bytes</source>
        <translation>La respuesta del servidor era demasiado grande: su cabecera superó %1 bytes</translation>
    </message>
    <message>
        <source>The connection closed before the answer was complete</source>
        <translation>La conexión se cerró antes de que la respuesta estuviera completa</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB</source>
        <translation>El archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Another program holds the lock on its folder</source>
        <translation>Otro programa tiene el bloqueo de su carpeta</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>LoanFile</name>
    <message>
        <source>The loan file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo de préstamo %1: %2</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not a number or text</source>
        <translation>la condición «%1» no es un número ni un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text</source>
        <translation>«%1» no es un texto</translation>
    </message>
    <message>
        <source>&quot;refinance&quot; needs &quot;from&quot;, a loan file, and &quot;at&quot;, a month written YYYY-MM</source>
        <translation>«refinance» necesita «from», un archivo de préstamo, y «at», un mes escrito YYYY-MM</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; has no value</source>
        <translation>la condición «%1» no tiene valor</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not valid UTF-8</source>
        <translation>la condición «%1» no es UTF-8 válido</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is out of range: %2</source>
        <translation>la condición «%1» está fuera de rango: %2</translation>
    </message>
    <message>
        <source>more than 0 and less than 10,000,000,000</source>
        <translation>más de 0 y menos de 10.000.000.000</translation>
    </message>
    <message>
        <source>a whole number of years from 1 to 100</source>
        <translation>un número entero de años de 1 a 100</translation>
    </message>
    <message>
        <source>more than 0 and less than 100 percent</source>
        <translation>más de 0 y menos de 100 por ciento</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is not JSON</source>
        <translation>no es JSON</translation>
    </message>
    <message>
        <source>it is not a Quorbel loan file</source>
        <translation>no es un archivo de préstamo de Quorbel</translation>
    </message>
    <message>
        <source>its &quot;version&quot; is not a whole number from 1</source>
        <translation>su «version» no es un número entero a partir de 1</translation>
    </message>
    <message>
        <source>it was written by a newer Quorbel (version %1 of the format; this Quorbel reads version %2)</source>
        <translation>lo escribió un Quorbel más reciente (versión %1 del formato; este Quorbel lee la versión %2)</translation>
    </message>
    <message>
        <source>&quot;terms&quot; is not an object</source>
        <translation>«terms» no es un objeto</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than 1 MB</source>
        <translation>ocupa más de 1 MB</translation>
    </message>
    <message>
        <source>the term &quot;%1&quot; is not true or false</source>
        <translation>la condición «%1» no es true ni false</translation>
    </message>
</context>
<context>
    <name>LoanTerms</name>
    <message>
        <source>monthly</source>
        <translation>mensual</translation>
    </message>
    <message>
        <source>semi-monthly</source>
        <translation>quincenal</translation>
    </message>
    <message>
        <source>bi-weekly</source>
        <translation>cada dos semanas</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>accelerated bi-weekly</source>
        <translation>acelerada cada dos semanas</translation>
    </message>
    <message>
        <source>accelerated weekly</source>
        <translation>semanal acelerada</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>NumEdit</name>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>El valor debe estar entre %1 y %2</translation>
    </message>
</context>
<context>
    <name>Parts</name>
    <message>
        <source>cannot load %1: %2</source>
        <translation>no se puede cargar %1: %2</translation>
    </message>
</context>
<context>
    <name>PaymentTable</name>
    <message>
        <source> Loan / Rate</source>
        <extracomment>The payment table&apos;s top left cell: loans down the side, rates along the top. Keep the leading blank.</extracomment>
        <translation> Préstamo / Tasa</translation>
    </message>
</context>
<context>
    <name>Regional</name>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>holds a digit</source>
        <translation>contiene una cifra</translation>
    </message>
    <message>
        <source>holds a sign</source>
        <translation>contiene un signo</translation>
    </message>
    <message>
        <source>holds an exponent letter</source>
        <translation>contiene una letra de exponente</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; %3</source>
        <translation>%1 «%2» %3</translation>
    </message>
    <message>
        <source>currency symbol</source>
        <translation>símbolo de moneda</translation>
    </message>
    <message>
        <source>thousands separator</source>
        <translation>separador de miles</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <translation>separador decimal</translation>
    </message>
    <message>
        <source>is also the thousands separator</source>
        <translation>es también el separador de miles</translation>
    </message>
    <message>
        <source>monetary thousands separator</source>
        <translation>separador de miles monetario</translation>
    </message>
    <message>
        <source>monetary decimal separator</source>
        <translation>separador decimal monetario</translation>
    </message>
    <message>
        <source>is also the monetary thousands separator</source>
        <translation>es también el separador de miles monetario</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>No printer is set up on this computer, so the chart cannot be printed.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>No hay ninguna impresora configurada en este equipo, por lo que la tabla no se puede imprimir.
Use el botón PDF para guardar la tabla como archivo PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the chart.
Use the PDF button to save the chart as a PDF file instead.</source>
        <translation>La impresora «%1» no aceptó la tabla.
Use el botón PDF para guardar la tabla como archivo PDF.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the schedule cannot be printed.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>No hay ninguna impresora configurada en este equipo, por lo que el calendario no se puede imprimir.
Use el botón PDF para guardar el calendario como archivo PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the schedule.
Use the PDF button to save the schedule as a PDF file instead.</source>
        <translation>La impresora «%1» no aceptó el calendario.
Use el botón PDF para guardar el calendario como archivo PDF.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Imprimiendo el informe «%1»</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <comment>the progress window&apos;s text; %1 is the report&apos;s title, &quot;of Results&quot; for the payment chart</comment>
        <translation>Preparando el informe «%1»</translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the comparison cannot be printed.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>No hay ninguna impresora configurada en este equipo, por lo que la comparación no se puede imprimir.
Use el botón PDF para guardar la comparación como archivo PDF.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the comparison.
Use the PDF button to save the comparison as a PDF file instead.</source>
        <translation>La impresora «%1» no aceptó la comparación.
Use el botón PDF para guardar la comparación como archivo PDF.</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <source>There is no schedule for a term of %1: the term must be a whole number of years from 1 to %2.</source>
        <translation>No hay calendario para un plazo de %1: el plazo debe ser un número entero de años de 1 a %2.</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment (%1).</source>
        <translation>No hay pagos únicos antes del primer pago (%1).</translation>
    </message>
    <message>
        <source>There is no one-time payment before the first payment.</source>
        <translation>No hay pagos únicos antes del primer pago.</translation>
    </message>
    <message>
        <source>There is no schedule for a loan of %1: the loan must be more than %2.</source>
        <translation>No hay calendario para un préstamo de %1: el préstamo debe ser mayor que %2.</translation>
    </message>
    <message>
        <source>The extra amount cannot be less than %1.</source>
        <translation>El pago extra no puede ser inferior a %1.</translation>
    </message>
    <message>
        <source>A one-time payment must be more than %1.</source>
        <translation>Un pago único debe ser superior a %1.</translation>
    </message>
    <message>
        <source>There is no schedule at a rate of %1.</source>
        <translation>No hay calendario a una tasa de %1.</translation>
    </message>
    <message>
        <source>The interest at %1 is too large for a schedule.</source>
        <translation>El interés al %1 es demasiado alto para un calendario.</translation>
    </message>
    <message>
        <source>A payment of %1 a month does not cover the first month&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Un pago de %1 al mes no cubre el interés del primer mes de %2, por lo que el saldo nunca bajaría.</translation>
    </message>
    <message>
        <source>The amount %1 is too large for a schedule: it must be less than %2.</source>
        <translation>El importe %1 es demasiado alto para un calendario: debe ser inferior a %2.</translation>
    </message>
    <message>
        <source>A schedule whose first payment is in %1 runs past the year %2: for %3 the first payment must be in %4 or earlier.</source>
        <translation>Un calendario de amortización cuyo primer pago cae en %1 pasa del año %2: para %3, el primer pago debe caer en %4 o antes.</translation>
    </message>
    <message>
        <source>A loan of %1 is too small for a schedule: its monthly payment rounds to %2.</source>
        <translation>Un préstamo de %1 es demasiado pequeño para un calendario de amortización: su pago mensual se redondea a %2.</translation>
    </message>
    <message>
        <source>There is no schedule for a term of %1 years: the term must be a whole number of years from 1 to %2.</source>
        <translation>No hay calendario para un plazo de %1 años: el plazo debe ser un número entero de años de 1 a %2.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a one-time payment: the loan is paid off with payment %3 (%4).</source>
        <translation>No hay pago %1 (%2) para un pago único: el préstamo queda pagado con el pago %3 (%4).</translation>
    </message>
    <message>
        <source>There is no payment %1 for a one-time payment: the loan is paid off with payment %2.</source>
        <translation>No hay pago %1 para un pago único: el préstamo queda pagado con el pago %2.</translation>
    </message>
    <message>
        <source>The loan is too large for a schedule: it must be less than %1.</source>
        <translation>El préstamo es demasiado alto para un calendario: debe ser inferior a %1.</translation>
    </message>
    <message>
        <source>The extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>El pago extra es demasiado alto para un calendario: debe ser inferior a %1.</translation>
    </message>
    <message>
        <source>The payment is too large for a schedule: it must be less than %1.</source>
        <translation>El pago es demasiado alto para un calendario: debe ser inferior a %1.</translation>
    </message>
    <message>
        <source>The payment with the extra amount is too large for a schedule: it must be less than %1.</source>
        <translation>El pago con el pago extra es demasiado alto para un calendario: debe ser inferior a %1.</translation>
    </message>
    <message>
        <source>The payment with the one-time payments is too large for a schedule: it must be less than %1.</source>
        <translation>El pago con los pagos únicos es demasiado alto para un calendario: debe ser inferior a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a time of years and months: 10 years 11 months</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>There is no rate change before the first payment.</source>
        <translation>No hay cambio de tasa antes del primer pago.</translation>
    </message>
    <message>
        <source>There is no payment %1 (%2) for a rate change: the loan is paid off with payment %3 (%4).</source>
        <translation>No hay pago %1 (%2) para un cambio de tasa: el préstamo queda pagado con el pago %3 (%4).</translation>
    </message>
    <message>
        <source>There is no payment %1 for a rate change: the loan is paid off with payment %2.</source>
        <translation>No hay pago %1 para un cambio de tasa: el préstamo queda pagado con el pago %2.</translation>
    </message>
    <message>
        <source>A payment of %1 does not cover the first payment&apos;s interest of %2, so the balance would never fall.</source>
        <translation>Un pago de %1 no cubre los intereses del primer pago, %2, así que el saldo nunca bajaría.</translation>
    </message>
    <message>
        <source>No rate from 0% to 100% gives a payment of %1: the payments run from %2 to %3.</source>
        <translation>Ninguna tasa del 0% al 100% da un pago de %1: los pagos van de %2 a %3.</translation>
    </message>
    <message>
        <source>There is no schedule with %1 interest-only payments: the term has %2 payments.</source>
        <translation>No hay calendario con %1 pagos de solo intereses: el plazo tiene %2 pagos.</translation>
    </message>
    <message>
        <source>There is no balloon with payment %1: the term ends with payment %2.</source>
        <translation>No hay pago final con el pago %1: el plazo termina con el pago %2.</translation>
    </message>
    <message>
        <source>At payment %1 the rate of %2 asks %3 of interest, more than the payment of %4 that is kept, so the balance would never fall.</source>
        <translation>En el pago %1 la tasa del %2 pide %3 de intereses, más que el pago mantenido de %4, así que el saldo nunca bajaría.</translation>
    </message>
    <message numerus="yes">
        <source>A payment of %1 does not pay off the loan within %n year(s).</source>
        <translation>
            <numerusform>Un pago de %1 no paga el préstamo en %n año.</numerusform>
            <numerusform>Un pago de %1 no paga el préstamo en %n años.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payment(s)</source>
        <translation>
            <numerusform>%n pago</numerusform>
            <numerusform>%n pagos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScheduleColumns</name>
    <message>
        <source>Year</source>
        <extracomment>A column heading of the amortization schedule, short: the payment&apos;s or the year&apos;s number.</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interés</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>A column heading: what was paid beyond the monthly payment (the monthly extra and one-time payments), short.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>A column heading: what is still owed after the payment.</extracomment>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Escrow</source>
        <extracomment>A column heading: taxes and insurance paid with the payment into escrow.</extracomment>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>MI</source>
        <extracomment>A column heading: mortgage insurance, as short as the language allows.</extracomment>
        <translation>SH</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Pago n.º</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
</context>
<context>
    <name>ScheduleCommand</name>
    <message>
        <source>, extra each month %1</source>
        <translation>, pago extra cada mes %1</translation>
    </message>
    <message>
        <source>, first payment %1</source>
        <translation>, primer pago %1</translation>
    </message>
    <message>
        <source>Payment %1 (%2): %3</source>
        <translation>Pago %1 (%2): %3</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Pago %1: %2</translation>
    </message>
    <message>
        <source>Payments: %1</source>
        <translation>Pagos: %1</translation>
    </message>
    <message>
        <source>Total paid: %1</source>
        <translation>Total pagado: %1</translation>
    </message>
    <message>
        <source>Total interest: %1</source>
        <translation>Total de intereses: %1</translation>
    </message>
    <message>
        <source>Paid off in %1</source>
        <translation>Pagado en %1</translation>
    </message>
    <message>
        <source>, in %1</source>
        <extracomment>Added to &quot;Paid off in %1&quot;: the day or month of the last payment.</extracomment>
        <translation>, en %1</translation>
    </message>
    <message>
        <source>The extra amount saves %1 and %2 of interest</source>
        <translation>El pago extra ahorra %1 y %2 de intereses</translation>
    </message>
    <message>
        <source>The extra payments save %1 and %2 of interest</source>
        <translation>Los pagos extra ahorran %1 y %2 de intereses</translation>
    </message>
    <message>
        <source>One-time payment: %1</source>
        <translation>Pago único: %1</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, monthly payment %4</source>
        <translation>Préstamo de %1 al %2 a %3, pago mensual %4</translation>
    </message>
    <message>
        <source>Escrow for tax and insurance: %1 a month</source>
        <translation>Depósito para impuesto y seguro: %1 al mes</translation>
    </message>
    <message>
        <source>HOA dues: %1 a month</source>
        <translation>Cuotas de la comunidad: %1 al mes</translation>
    </message>
    <message>
        <source>Monthly cost with mortgage insurance, payments %1 to %2: %3</source>
        <translation>Costo mensual con seguro hipotecario, pagos %1 a %2: %3</translation>
    </message>
    <message>
        <source>Monthly cost after it, payments %1 to %2: %3</source>
        <translation>Costo mensual después, pagos %1 a %2: %3</translation>
    </message>
    <message>
        <source>Monthly cost, payments %1 to %2: %3</source>
        <translation>Costo mensual, pagos %1 a %2: %3</translation>
    </message>
    <message>
        <source>No mortgage insurance is due</source>
        <translation>No se debe seguro hipotecario</translation>
    </message>
    <message>
        <source>Mortgage insurance ends after payment %1</source>
        <translation>El seguro hipotecario termina después del pago %1</translation>
    </message>
    <message>
        <source>%1 at %2 for %3</source>
        <translation>%1 al %2 a %3</translation>
    </message>
    <message>
        <source>A %1 payment of %2 on %3 for %4 is a rate of %5 (its level payment %6)</source>
        <translation>Un pago (%1) de %2 sobre %3 durante %4 corresponde a una tasa del %5 (su pago constante %6)</translation>
    </message>
    <message>
        <source>Loan %1 at %2 for %3, %4 payment %5</source>
        <translation>Préstamo de %1 al %2 a %3, pago (%4) de %5</translation>
    </message>
    <message>
        <source>, compounded %1</source>
        <translation>, intereses capitalizados %1</translation>
    </message>
    <message>
        <source>, initial repayment %1</source>
        <translation>, amortización inicial %1</translation>
    </message>
    <message>
        <source>, interest only for %1 payments</source>
        <translation>, solo intereses durante %1 pagos</translation>
    </message>
    <message>
        <source>, balloon with payment %1</source>
        <translation>, pago final con el pago %1</translation>
    </message>
    <message>
        <source>, extra with each payment %1</source>
        <translation>, extra con cada pago %1</translation>
    </message>
    <message>
        <source>, the payment kept at rate changes</source>
        <translation>, pago mantenido en los cambios de tasa</translation>
    </message>
    <message>
        <source>, recast after one-time payments</source>
        <translation>, pago recalculado tras los pagos únicos</translation>
    </message>
    <message>
        <source>At the end of the fixed rate (payment %1): balance %2, interest paid %3</source>
        <translation>Al final de la tasa fija (pago %1): saldo %2, intereses pagados %3</translation>
    </message>
    <message>
        <source>Rate change: %1</source>
        <translation>Cambio de tasa: %1</translation>
    </message>
</context>
<context>
    <name>SchedulePicture</name>
    <message>
        <source>Balance and each year&apos;s interest and principal</source>
        <translation>Saldo e interés y capital de cada año</translation>
    </message>
    <message>
        <source>Paid in the year</source>
        <translation>Pagado en el año</translation>
    </message>
    <message>
        <source>Balance and cumulative cost, by year</source>
        <translation>Saldo y coste acumulado, por año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>cost so far</source>
        <translation>coste acumulado</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Calendario de amortización</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the report is made</comment>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>What the loan costs</source>
        <translation>Lo que cuesta el préstamo</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>The spreadsheet cannot be made: %1</source>
        <translation>No se puede crear la hoja de cálculo: %1</translation>
    </message>
    <message>
        <source>no temporary file</source>
        <translation>no hay archivo temporal</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Annual rate (%)</source>
        <translation>Interés anual (%)</translation>
    </message>
    <message>
        <source>Term in years</source>
        <translation>Plazo en años</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Pago extra cada mes</translation>
    </message>
    <message>
        <source>First payment</source>
        <translation>Primer pago</translation>
    </message>
    <message>
        <source>One-time payment</source>
        <translation>Pago único</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>the workbook cannot be started</source>
        <translation>no se puede empezar el libro</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>Excel spreadsheets (*.xlsx)</source>
        <translation>Hojas de cálculo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>OpenDocument spreadsheets (*.ods)</source>
        <translation>Hojas de cálculo OpenDocument (*.ods)</translation>
    </message>
    <message>
        <source>Save as Spreadsheet</source>
        <translation>Guardar como hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No data received for %1 seconds</source>
        <translation>No se han recibido datos durante %1 segundos</translation>
    </message>
    <message>
        <source>No complete answer within %1 seconds</source>
        <translation>No hay respuesta completa en %1 segundos</translation>
    </message>
    <message>
        <source>The read-me address %1 is not an http:// or https:// address</source>
        <translation>La dirección del léame %1 no es una dirección http:// o https://</translation>
    </message>
    <message>
        <source>The download address %1 is not an http:// or https:// address</source>
        <translation>La dirección de descarga %1 no es una dirección http:// o https://</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Download cancelled</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>The date &quot;%1&quot; on the information page cannot be read</source>
        <translation>La fecha «%1» de la página de información no se puede leer</translation>
    </message>
    <message>
        <source>The information page was redirected more than %1 times</source>
        <translation>La página de información se redirigió más de %1 veces</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum</source>
        <translation>El archivo descargado no coincide con su suma de comprobación publicada</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>El componente HTTP está ocupado</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>update check failed: %1</source>
        <translation>la búsqueda de actualizaciones falló: %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Current version: %1</source>
        <translation>Versión actual: %1</translation>
    </message>
    <message>
        <source>Newest version: %1</source>
        <translation>Versión más reciente: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Download: %1</source>
        <translation>Descarga: %1</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Hay una actualización disponible</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
    <message>
        <source>QUORBEL_UPDATE_URL does not begin with http:// or https://</source>
        <translation>QUORBEL_UPDATE_URL no empieza por http:// o https://</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>The information page lists %1, which is not an https:// address though the page is</source>
        <translation>La página de información indica %1, que no es una dirección https:// aunque la página sí lo es</translation>
    </message>
    <message>
        <source>The information page lists %1, which is not an http:// or https:// address</source>
        <translation>La página de información indica %1, que no es una dirección http:// o https://</translation>
    </message>
</context>
<context>
    <name>UpdateWindows</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Cancel the request</source>
        <translation>Cancelar la petición</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Cancel the download</source>
        <translation>Cancelar la descarga</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 de %2 bytes recibidos.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>WUpdate</name>
    <message>
        <source>Corvella Software Update Center</source>
        <translation>Centro de actualizaciones de Corvella Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aplicación actual</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nombre de la aplicación:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Desarrollador:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Su versión actual:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Versión actual</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Fecha de compilación actual:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Fecha de compilación actual</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Información en línea:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>URL de descarga:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Estado de la actualización:  desconocido</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Fecha de compilación:</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Versión más reciente en el servidor:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Buscar &amp;actualización</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Obtener actualización</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Cerrar el centro de actualizaciones</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>No se pudo obtener la información por:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Información de actualización</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No hay ninguna actualización disponible</translation>
    </message>
</context>
<context>
    <name>WebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó ninguna URL de inicio.</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Falta la URL de inicio</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó información de etiquetas.</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Falta información de etiquetas</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error unknown.</source>
        <translation>No se pudo obtener la información de versión de Internet.<byte value="xd"/>Error desconocido.</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>No se pudo obtener la información de versión de Internet.<byte value="xd"/>Error: «%1.»</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>No se encontró ninguna actualización</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>La versión actual es %1.<byte value="xd"/>La versión %2 está disponible.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>¿Desea descargar la actualización?</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>The downloaded file does not match its published checksum. It has not been started.</source>
        <translation>El archivo descargado no coincide con su suma de comprobación publicada. No se ha iniciado.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Se produjo un error al descargar la actualización.<byte value="xd"/>Error desconocido.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Se produjo un error al descargar la actualización.<byte value="xd"/>Error: «%1.»</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>¿Desea instalar la actualización ahora?</translation>
    </message>
    <message>
        <source><byte value="xd"/>This will close %1.</source>
        <translation><byte value="xd"/>Esto cerrará %1.</translation>
    </message>
    <message>
        <source><byte value="xd"/>The downloaded file could not be verified.</source>
        <translation><byte value="xd"/>No se pudo verificar el archivo descargado.</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>No se puede iniciar el programa.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>¿Desea ver el archivo Léame?</translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Descargando el Léame</translation>
    </message>
    <message>
        <source>The ReadMe file could not be retrieved: %1.</source>
        <translation>No se pudo obtener el archivo Léame: %1.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Obteniendo el Léame…</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>La dirección de descarga no indica ningún archivo</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
%2.</source>
        <translation>No se pudo leer la información de actualización de %1:
%2.</translation>
    </message>
    <message>
        <source>The update information could not be read from %1:
the server answered %2 %3.</source>
        <translation>No se pudo leer la información de actualización de %1:
el servidor respondió %2 %3.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
</context>
<context>
    <name>quorbel::HelpSystem</name>
    <message>
        <source>The help file %1 has no topic on how to use help.</source>
        <translation>El archivo de ayuda %1 no tiene ningún tema sobre cómo usar la ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>El archivo de ayuda %1 no tiene el tema %2.</translation>
    </message>
    <message>
        <source>No help file has been set.</source>
        <translation>No se ha establecido ningún archivo de ayuda.</translation>
    </message>
</context>
<context>
    <name>quorbel::LoanDocument</name>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Préstamos de Quorbel (*.quorbel);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The loan in %1 has changed.
Do you want to save the changes?</source>
        <translation>El préstamo de %1 ha cambiado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Abrir préstamo</translation>
    </message>
    <message>
        <source>loan.quorbel</source>
        <translation>prestamo.quorbel</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Guardar préstamo como</translation>
    </message>
    <message>
        <source>The loan could not be saved in %1:
%2</source>
        <translation>No se pudo guardar el préstamo en %1:
%2</translation>
    </message>
</context>
<context>
    <name>quorbel::TAboutBox</name>
    <message>
        <source>Corvella Software makes financial calculators that answer</source>
        <translation>Corvella Software crea calculadoras financieras que responden</translation>
    </message>
    <message>
        <source>the everyday questions of home buyers, borrowers and</source>
        <translation>a las preguntas cotidianas de compradores de vivienda, prestatarios</translation>
    </message>
    <message>
        <source>savers, quickly and without fuss.</source>
        <translation>y ahorradores, de forma rápida y sencilla.</translation>
    </message>
    <message>
        <source>Please visit our Internet site at</source>
        <translation>Visite nuestro sitio de Internet en</translation>
    </message>
    <message>
        <source>where more of our calculators are</source>
        <translation>donde más calculadoras nuestras</translation>
    </message>
    <message>
        <source>waiting for you to download.</source>
        <translation>le esperan para descargarlas.</translation>
    </message>
    <message>
        <source>Do you have a question or a suggestion</source>
        <translation>¿Tiene alguna pregunta o sugerencia</translation>
    </message>
    <message>
        <source>about Corvella Software or one of our</source>
        <translation>sobre Corvella Software o alguna de nuestras</translation>
    </message>
    <message>
        <source>calculators? We would like to hear it:</source>
        <translation>calculadoras? Nos gustaría conocerla:</translation>
    </message>
    <message>
        <source> Click to visit our website ...</source>
        <translation> Haga clic para visitar nuestro sitio web…</translation>
    </message>
    <message>
        <source> Click to send email ...</source>
        <translation> Haga clic para enviar un correo electrónico…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 Corvella Software. All rights reserved.</source>
        <translation>Copyright © 2026 Corvella Software. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>the window title; %1 is the program&apos;s name and version</comment>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>quorbel::THelpViewer</name>
    <message>
        <source>Quorbel Help</source>
        <translation>Ayuda de Quorbel</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Escriba las primeras letras de la palabra que busca:</translation>
    </message>
    <message>
        <source>Topics f&amp;ound:</source>
        <translation>&amp;Temas encontrados:</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Quorbel Help - %1</source>
        <comment>the window title; %1 is the topic&apos;s title</comment>
        <translation>Ayuda de Quorbel - %1</translation>
    </message>
    <message>
        <source>Keywords</source>
        <extracomment>What a screen reader calls the help index&apos;s list of keywords.</extracomment>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Topic</source>
        <extracomment>What a screen reader calls the help window&apos;s text of the shown topic.</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Topics found</source>
        <translation>Temas encontrados</translation>
    </message>
</context>
<context>
    <name>quorbel::TNStatusLine</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>What a screen reader says of the status line&apos;s progress pane.</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>What a screen reader says of the status line&apos;s pane with the hint of the control under the pointer.</extracomment>
        <translation>Sugerencia</translation>
    </message>
</context>
<context>
    <name>quorbel::TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <extracomment>The print job&apos;s name and the end of &quot;Preparing report %1&quot; while the chart is made.</extracomment>
        <translation>de resultados</translation>
    </message>
    <message>
        <source>Mortgage Payment Chart</source>
        <translation>Tabla de pagos hipotecarios</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabla de pagos mensuales</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tasa de interés:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or the</source>
        <translation>NOTA:  Aunque se ha procurado garantizar la exactitud de estos cálculos, NO HAY NINGUNA GARANTÍA, expresa o implícita, de la exactitud o de la</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making any financial decisions.</source>
        <translation>aplicabilidad de esta información a su situación financiera particular.  Consulte a su propio asesor cualificado antes de tomar cualquier decisión financiera.</translation>
    </message>
    <message>
        <source>Printed at %1</source>
        <comment>%1 is the date and time the chart is made</comment>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>%1 years</source>
        <comment>the term in the header line; English keeps &quot;years&quot; also for 1</comment>
        <translation>%1 años</translation>
    </message>
</context>
<context>
    <name>quorbel::TUrlLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmAfford</name>
    <message>
        <source>What Can I Afford</source>
        <translation>¿Cuánto puedo pagar?</translation>
    </message>
    <message>
        <source>Monthly &amp;payment you can afford:</source>
        <translation>&amp;Pago mensual que se puede permitir:</translation>
    </message>
    <message>
        <source>Monthly payment you can afford</source>
        <translation>Pago mensual que se puede permitir</translation>
    </message>
    <message>
        <source>Term: %1 years    Rate: %2</source>
        <translation>Plazo: %1 años    Tasa: %2</translation>
    </message>
    <message>
        <source>Largest loan by term and rate</source>
        <translation>Mayor préstamo por plazo y tasa</translation>
    </message>
    <message>
        <source>&amp;Use This Loan</source>
        <translation>&amp;Usar este préstamo</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Or gross monthly &amp;income:</source>
        <translation>O &amp;ingreso bruto mensual:</translation>
    </message>
    <message>
        <source>Gross monthly income</source>
        <translation>Ingreso bruto mensual</translation>
    </message>
    <message>
        <source>Other &amp;debts a month:</source>
        <translation>Otras &amp;deudas al mes:</translation>
    </message>
    <message>
        <source>Other debts a month</source>
        <translation>Otras deudas al mes</translation>
    </message>
    <message>
        <source>Lender&apos;s &amp;rule:</source>
        <translation>&amp;Regla del prestamista:</translation>
    </message>
    <message>
        <source>Lender&apos;s rule: 28/36, 35 or a percent of income</source>
        <translation>Regla del prestamista: 28/36, 35 o un porcentaje del ingreso</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Pa&amp;gos:</translation>
    </message>
    <message>
        <source>Rate c&amp;ompounded:</source>
        <translation>Capitaliza&amp;ción:</translation>
    </message>
    <message>
        <source>&amp;Payment you can afford, %1:</source>
        <translation>&amp;Pago que se puede permitir, %1:</translation>
    </message>
    <message>
        <source>Payment you can afford, %1</source>
        <translation>Pago que se puede permitir, %1</translation>
    </message>
    <message>
        <source>Property &amp;tax a year:</source>
        <translation>Impues&amp;to sobre la propiedad al año:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Impuesto sobre la propiedad al año</translation>
    </message>
    <message>
        <source>Home i&amp;nsurance a year:</source>
        <translation>Seguro de la &amp;vivienda al año:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Seguro de la vivienda al año</translation>
    </message>
    <message>
        <source>&amp;HOA dues a month:</source>
        <translation>Cuotas de la co&amp;munidad al mes:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Cuotas de la comunidad de propietarios al mes</translation>
    </message>
    <message>
        <source>&amp;Mortgage insurance a month:</source>
        <translation>Seguro &amp;hipotecario al mes:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Seguro hipotecario al mes</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmCompare</name>
    <message>
        <source>Compare Loans</source>
        <translation>Comparar préstamos</translation>
    </message>
    <message>
        <source>The loans compared</source>
        <translation>Los préstamos comparados</translation>
    </message>
    <message>
        <source>Break-even</source>
        <translation>Punto de equilibrio</translation>
    </message>
    <message>
        <source>&amp;Add Loan File ...</source>
        <translation>&amp;Añadir archivo de préstamo…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF ...</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Up to four loans are compared at a time.</source>
        <translation>Se comparan como máximo cuatro préstamos a la vez.</translation>
    </message>
    <message>
        <source>the lowest</source>
        <translation>el valor más bajo</translation>
    </message>
    <message>
        <source>Add loan files to compare: two to four loans.</source>
        <translation>Añada archivos de préstamo para comparar: de dos a cuatro préstamos.</translation>
    </message>
    <message>
        <source>Balance and cumulative cost of each loan</source>
        <translation>Saldo y coste acumulado de cada préstamo</translation>
    </message>
    <message>
        <source>Add Loan Files</source>
        <translation>Añadir archivos de préstamo</translation>
    </message>
    <message>
        <source>Quorbel loans (*.quorbel);;All files (*)</source>
        <translation>Préstamos de Quorbel (*.quorbel);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The comparison could not be saved in %1:
%2</source>
        <translation>No se pudo guardar la comparación en %1:
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>comparison.pdf</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>comparacion.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Preparing Loan Comparison</source>
        <translation>Preparando la comparación de préstamos</translation>
    </message>
    <message>
        <source>Save as &amp;Spreadsheet ...</source>
        <translation>Guardar como &amp;hoja de cálculo…</translation>
    </message>
    <message>
        <source>comparison.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>comparacion.xlsx</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>&amp;Loan:</source>
        <translation>Pré&amp;stamo:</translation>
    </message>
    <message>
        <source>&amp;Years:</source>
        <translation>Añ&amp;os:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>&amp;Rate:</source>
        <translation>&amp;Tasa:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Add &amp;Typed Loan</source>
        <translation>Añadir préstamo &amp;escrito</translation>
    </message>
    <message>
        <source>Typed loan %1</source>
        <translation>Préstamo escrito %1</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>NOTA:  Aunque se ha procurado garantizar la exactitud de estos cálculos,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>NO HAY NINGUNA GARANTÍA,  expresa o implícita, de la exactitud o la aplicabilidad de esta información a su pregunta financiera particular.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consulte a su propio asesor financiero antes de tomar cualquier decisión financiera.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source> Close Disclaimer</source>
        <translation> Cerrar el aviso legal</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmMain</name>
    <message>
        <source>Print Preview ...</source>
        <translation>Vista previa de impresión…</translation>
    </message>
    <message>
        <source>Show Disclaimer ...</source>
        <translation>Mostrar el aviso legal…</translation>
    </message>
    <message>
        <source>Check for update ...</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Ayuda…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Incrementar los importes del préstamo en:</translation>
    </message>
    <message>
        <source>Loan:</source>
        <translation>Préstamo:</translation>
    </message>
    <message>
        <source>Years:</source>
        <translation>Años:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Tasa:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Incrementar las tasas de interés en:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Corvella on the Web</source>
        <translation>&amp;Corvella en la Web</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Freeware Library</source>
        <translation>&amp;Biblioteca de programas gratuitos</translation>
    </message>
    <message>
        <source>&amp;Quorbel Page</source>
        <translation>Página de &amp;Quorbel</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>Buzón de &amp;sugerencias</translation>
    </message>
    <message>
        <source>Contact Corvella by &amp;Email</source>
        <translation>Escribir a Corvella por correo &amp;electrónico</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>Enviar su&amp;gerencias</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contactar con el servicio &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar ayuda sobre…</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Us&amp;o de la ayuda</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Escribir al servicio técnico por correo &amp;electrónico</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Buscar act&amp;ualizaciones…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule ...</source>
        <translation>&amp;Calendario de amortización…</translation>
    </message>
    <message>
        <source>What Can I &amp;Afford ...</source>
        <translation>¿Cuánto puedo &amp;pagar?…</translation>
    </message>
    <message>
        <source>What Can I A&amp;fford ...</source>
        <translation>¿Cuánto puedo pa&amp;gar?…</translation>
    </message>
    <message>
        <source>Results of this calculation cannot be determined
<byte value="xd"/>using the values you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with different values.</source>
        <translation>Los resultados de este cálculo no se pueden determinar
<byte value="xd"/>con los valores introducidos.
<byte value="xd"/>
<byte value="xd"/>Inténtelo de nuevo con otros valores.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Se ha producido un error no identificado.</translation>
    </message>
    <message>
        <source>Preparing Mortgage Payment Chart</source>
        <translation>Preparando la tabla de pagos hipotecarios</translation>
    </message>
    <message>
        <source>       Welcome to Corvella Software&apos;s Quorbel</source>
        <translation>       Bienvenido a Quorbel de Corvella Software</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Payment table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>payment at %1 and %2</source>
        <translation>pago para %1 al %2</translation>
    </message>
    <message>
        <source>&amp;Disclaimer ...</source>
        <translation>Aviso &amp;legal…</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Compare Loans...</source>
        <translation>Co&amp;mparar préstamos…</translation>
    </message>
    <message>
        <source>Compare With Entered &amp;Loan</source>
        <translation>Compa&amp;rar con el préstamo introducido</translation>
    </message>
    <message>
        <source>Entered loan</source>
        <translation>Préstamo introducido</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmPreview</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Página 1 de 1</translation>
    </message>
    <message>
        <source>Displays previous page</source>
        <translation>Muestra la página anterior</translation>
    </message>
    <message>
        <source>Displays next page</source>
        <translation>Muestra la página siguiente</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Reducir</translation>
    </message>
    <message>
        <source>Fits the full page into the window</source>
        <translation>Ajusta la página completa a la ventana</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Muestra la página a tamaño real</translation>
    </message>
    <message>
        <source> Zoom &amp;in</source>
        <translation> &amp;Ampliar</translation>
    </message>
    <message>
        <source>Fits the width of the page into the window</source>
        <translation>Ajusta el ancho de la página a la ventana</translation>
    </message>
    <message>
        <source> PD&amp;F</source>
        <translation> PD&amp;F</translation>
    </message>
    <message>
        <source>Saves the chart as a PDF file</source>
        <translation>Guarda la tabla como archivo PDF</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimir</translation>
    </message>
    <message>
        <source>Prints the document</source>
        <translation>Imprime el documento</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Exit print preview</source>
        <translation>Sale de la vista previa de impresión</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saves the schedule as a PDF file</source>
        <translation>Guarda el calendario como archivo PDF</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <comment>the window title; %1 is the program&apos;s name</comment>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>Saves the comparison as a PDF file</source>
        <translation>Guarda la comparación como archivo PDF</translation>
    </message>
</context>
<context>
    <name>quorbel::TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Calendario de amortización</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Préstamo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>Pago e&amp;xtra cada mes:</translation>
    </message>
    <message>
        <source>Extra each month</source>
        <translation>Pago extra cada mes</translation>
    </message>
    <message>
        <source>By &amp;month</source>
        <translation>Por &amp;mes</translation>
    </message>
    <message>
        <source>By &amp;year</source>
        <translation>Por &amp;año</translation>
    </message>
    <message>
        <source>Month of the first payment</source>
        <translation>Mes del primer pago</translation>
    </message>
    <message>
        <source>&amp;One-time payment with payment</source>
        <translation>&amp;Pago único con el pago</translation>
    </message>
    <message>
        <source>Payment number of the one-time payment</source>
        <translation>Número del pago del pago único</translation>
    </message>
    <message>
        <source>Amount of the one-time payment</source>
        <translation>Importe del pago único</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>One-time payments</source>
        <translation>Pagos únicos</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Balance and yearly interest and principal</source>
        <translation>Saldo e interés y capital anuales</translation>
    </message>
    <message>
        <source>Save as &amp;CSV ...</source>
        <translation>Guardar como &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>The schedule could not be saved in %1:
%2</source>
        <translation>No se pudo guardar el calendario en %1:
%2</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>schedule.csv</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>calendario.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Preparing Amortization Schedule</source>
        <translation>Preparando el calendario de amortización</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>P&amp;rimer pago:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>Costs of the &amp;loan and of owning</source>
        <translation>C&amp;ostos del préstamo y de la propiedad</translation>
    </message>
    <message>
        <source>Point&amp;s (%):</source>
        <translation>Pun&amp;tos (%):</translation>
    </message>
    <message>
        <source>Points paid at closing, in percent of the loan</source>
        <translation>Puntos pagados al cierre, en porcentaje del préstamo</translation>
    </message>
    <message>
        <source>F&amp;ees:</source>
        <translation>Comision&amp;es:</translation>
    </message>
    <message>
        <source>Other prepaid finance charges</source>
        <translation>Otros cargos financieros prepagados</translation>
    </message>
    <message>
        <source>Home &amp;value:</source>
        <translation>&amp;Valor de la vivienda:</translation>
    </message>
    <message>
        <source>The home&apos;s original value</source>
        <translation>El valor original de la vivienda</translation>
    </message>
    <message>
        <source>&amp;Tax a year:</source>
        <translation>Imp&amp;uesto al año:</translation>
    </message>
    <message>
        <source>Property tax a year</source>
        <translation>Impuesto sobre la propiedad al año</translation>
    </message>
    <message>
        <source>I&amp;nsurance a year:</source>
        <translation>&amp;Seguro al año:</translation>
    </message>
    <message>
        <source>Homeowner&apos;s insurance a year</source>
        <translation>Seguro de la vivienda al año</translation>
    </message>
    <message>
        <source>&amp;HOA a month:</source>
        <translation>Cuotas de &amp;la comunidad al mes:</translation>
    </message>
    <message>
        <source>Homeowners&apos; association dues a month</source>
        <translation>Cuotas de la comunidad de propietarios al mes</translation>
    </message>
    <message>
        <source>M&amp;I a month:</source>
        <translation>Seguro &amp;hipotecario al mes:</translation>
    </message>
    <message>
        <source>Mortgage insurance a month</source>
        <translation>Seguro hipotecario al mes</translation>
    </message>
    <message>
        <source>schedule.xlsx</source>
        <extracomment>The file name the Save dialog offers: no characters a file name cannot hold.</extracomment>
        <translation>calendario.xlsx</translation>
    </message>
    <message>
        <source>Save as Sprea&amp;dsheet ...</source>
        <translation>Guar&amp;dar como hoja de cálculo…</translation>
    </message>
    <message>
        <source>&amp;Ways of paying the loan</source>
        <translation>Co&amp;ndiciones del préstamo</translation>
    </message>
    <message>
        <source>How often the payment is made</source>
        <translation>Con qué frecuencia se hace el pago</translation>
    </message>
    <message>
        <source>Fre&amp;quency:</source>
        <translation>&amp;Frecuencia:</translation>
    </message>
    <message>
        <source>How the rate compounds</source>
        <translation>Cómo se capitaliza la tasa</translation>
    </message>
    <message>
        <source>Rate compo&amp;unded:</source>
        <translation>Capitali&amp;zación:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Payments that pay the interest alone</source>
        <translation>Pagos que pagan solo los intereses</translation>
    </message>
    <message>
        <source>Interest-only payments:</source>
        <translation>Pagos de solo intereses:</translation>
    </message>
    <message>
        <source>Year whose last payment pays the balance</source>
        <translation>Año cuyo último pago paga el saldo</translation>
    </message>
    <message>
        <source>&amp;Balloon in year:</source>
        <translation>Pago final en el a&amp;ño:</translation>
    </message>
    <message>
        <source>Years of a fixed rate</source>
        <translation>Años de tasa fija</translation>
    </message>
    <message>
        <source>Fixed rate for years:</source>
        <translation>Tasa fija durante (años):</translation>
    </message>
    <message>
        <source>The payment made instead of the level one</source>
        <translation>El pago hecho en lugar del constante</translation>
    </message>
    <message>
        <source>Payment instead:</source>
        <translation>Pago en su lugar:</translation>
    </message>
    <message>
        <source>Lower payment after a one-time payment</source>
        <translation>Pago menor tras un pago único</translation>
    </message>
    <message>
        <source>Payment number of the rate change</source>
        <translation>Número del pago del cambio de tasa</translation>
    </message>
    <message>
        <source>Rate change with payment:</source>
        <translation>Cambio de tasa con el pago:</translation>
    </message>
    <message>
        <source>The annual rate from that payment on</source>
        <translation>La tasa anual desde ese pago</translation>
    </message>
    <message>
        <source>New rate (%):</source>
        <translation>Nueva tasa (%):</translation>
    </message>
    <message>
        <source>Add rate chan&amp;ge</source>
        <translation>Agregar cam&amp;bio de tasa</translation>
    </message>
    <message>
        <source>Remove rate change</source>
        <translation>Quitar cambio de tasa</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tasa</translation>
    </message>
    <message>
        <source>Keep the payment at rate changes</source>
        <translation>Mantener el pago en los cambios de tasa</translation>
    </message>
    <message>
        <source>on day</source>
        <translation>el día</translation>
    </message>
    <message>
        <source>Day of the month of the first payment</source>
        <translation>Día del mes del primer pago</translation>
    </message>
    <message>
        <source>MI payments:</source>
        <translation>Pagos con seguro:</translation>
    </message>
    <message>
        <source>Payments that carry mortgage insurance; by the home value when none</source>
        <translation>Pagos que llevan seguro hipotecario; según el valor de la vivienda si ninguno</translation>
    </message>
    <message>
        <source>by value</source>
        <translation>según el valor</translation>
    </message>
    <message>
        <source>Funded on:</source>
        <translation>Desembolsado el:</translation>
    </message>
    <message>
        <source>The loan is funded on a day of its own</source>
        <translation>El préstamo se desembolsa en un día propio</translation>
    </message>
    <message>
        <source>Day the money is advanced</source>
        <translation>Día en que se entrega el dinero</translation>
    </message>
    <message>
        <source>APR by the EU method (an effective annual rate)</source>
        <translation>TAE por el método de la UE (una tasa anual efectiva)</translation>
    </message>
    <message>
        <source>Initial repayment in percent of the loan a year; the term follows from it</source>
        <translation>Amortización inicial en porcentaje del préstamo al año; el plazo se deduce de ella</translation>
    </message>
    <message>
        <source>Initial repayment (%):</source>
        <translation>Amortización inicial (%):</translation>
    </message>
    <message>
        <source>Day from which the rate changes</source>
        <translation>Día a partir del cual cambia la tasa</translation>
    </message>
    <message>
        <source>or on:</source>
        <translation>o el:</translation>
    </message>
    <message>
        <source>An initial repayment takes the place of a payment instead and of interest-only payments.</source>
        <translation>Una amortización inicial sustituye a un pago en su lugar y a los pagos de solo intereses.</translation>
    </message>
</context>
</TS>
