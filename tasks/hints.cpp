/*
 * Holds the fixed German help text and writes it into Memo1 when task 0 is chosen. The text is
 * built once and handed out by reference, and ShowHints appends it line by line after setting the
 * heading and the normal font weight. It reads nothing from G, so it works before a group has been
 * entered.
 */
#include "tasks/hints.h"

namespace zyk {

// The reference stays valid until the program ends because the vector is static, so callers need
// no copy. It is const because all callers share the same vector.
const std::vector<std::string> &HintLines() {
    // The lines are built on the first call and reused afterwards. Each comma ends one memo line,
    // and an empty string gives a blank one. Where two literals follow each other without a comma,
    // the compiler joins them into a single line, so a comma added there would split a sentence
    // and a comma lost elsewhere would glue two lines together. Some statements mirror the
    // behaviour of other tasks and have to change with them: the threshold of 1000 elements also
    // stands in the warning text of InputGroup, and the signs L/ and /R are the ones Divide
    // prints.
    static const std::vector<std::string> lines = {
        "    Wenn die Ordnung der Grund-Gruppe größer als 1000 ist, dann erfolgt eine Warnung.",
        "    Das Programm sollte nur dann fortgesetzt werden, wenn die Gruppen-Ordnung bzw. Rechenzeit bekannt ist.",
        "",
        " 1. Die Gruppen-Elemente sind als Permutationen in der  \"Haupt-Produkt-Darstellung\"  HPD einzugeben,",
        "     d.h. als Produkt elementfremder Zyklen  -  siehe folgende Beispiele.",
        "     EPG[i] = ( 1 2 4 ) ( 3 7 5 6 )     { ist richtig},",
        "     EPG[i] = ( 3 5 4 10 ) ( 6 10 )    { ist f a l s c h , da das Permutations-Element 10 zweimal auftritt,",
        "                                                         es wäre Produkt 2-er Permutationen, aber keine HPD.}",
        "",
        "     Achtung :    2 Zahlen ,  2 Klammern  sowie Klammer und Zahl bei Eingabe stets durch Leer-Taste trennen "
        "!!",
        "",
        " 2. Die Grund-Gruppen (Ausgangsgruppen) sind Unter-Gruppen der Permutations-Gruppen S(n)",
        "          -   aller Permutationen n-ten Grades ( d.h. Permutationen der ersten natürlichen Zahlen 1,2, "
        ".....,n ).",
        "",
        " 3. Reihenfolge der Eingaben für eine Gruppe : ",
        "     -  Permutations-Grad  PGrad ,",
        "     -  Anzahl der erzeugenden Gruppen-Elemente EA, ",
        "     -  Erzeugende Gruppen-Elemente EPG[i] für i = 1,2,...EA.",
        "",
        "        Ab Teilaufgabe \"3. UnterGruppen\" ist für Erzeugende nur noch die Gruppen-Element-NR.",
        "        aus der ElementListe einzugeben !!",
        "        Falls die InputBox Teile der Elementliste verdeckt, kann sie mit der Maus verschoben werden.",
        "",
        "    Eine TeilAufgabe kann wiederholt werden,  indem mit der Maus auf den freien Hintergrund geklickt wird",
        "      oder",
        "    man wählt TeilAufgabe 5  und danach  erneut die gewünschte TeilAufgabe.",
        "",
        " 4. Allgemeine Bemerkungen:",
        "    Aus Zeitgründen wurde die mögliche Anzahl der Grund-Gruppen-Elemente auf 5040 begrenzt.",
        "    Das ist die Anzahl für die S(7), deren Ordnung ja 7! = 5040 beträgt. ",
        "    Die Rechenzeit für dir Grund-Gruppe steigt exponentiell mit der Anzahl der Gruppen-Elemente.",
        "",
        "    Beispiele : Auf einem Pentium 4, 1,81 GHz, 512 MB RAM ergaben sich folgende Rechenzeiten",
        "      für  S(6)  ca.  6-7 sec ( 720 Elem.)   und für    S(7)  ca 29-30 min. ( 5040 Elem.)",
        "",
        "    Interessant ist die folgende nichtkommutative  Grund-Gruppe, in der die 17 nichttrivialen Untergruppen",
        "    sämtlich Normalteiler sind.  Es gilt :   PGrad = 10,   EA = 3,   Ord(G) = 16 .",
        "      G  =  < ( 1 2 3 4 ) ( 5 6 7 8 ) ,  ( 1 5 3 7 ) ( 2 8 4 6 ) ,  (9 10) > .",
        "",
        "     Die  \"symmetrische Gruppe\"  S(n) kann für n>2 stets durch 2 Permutationen erzeugt werden : ",
        "           G = S(n) = < (1 2 ) , ( 1 3 .... n ) >,     also     S(4) = < ( 1 2 ) , ( 1 3 4 ) > .",
        "",
        "     Die  \"alternierende Unter-Gruppe\"  A(n) von S(n) kann für n>2 durch n-2 Permutationen  erzeugt werden.",
        "           G = A(n) = < ( 1 2 3 ) , ( 1 2 4 ) , ..... , ( 1 2 n ),   also A(5) = < ( 1 2 3 ) ( 1 2 4 ) ( 1 2 "
        "5 ) > .",
        "     A(n) ist stets Normalteiler von S(n), da dann  Index = Ord(G/UG) = 2  gilt.",
        "",
        "     Das  \"Zentrum\"  einer Gruppe G ",
        "         -  die Menge derjenigen Gruppen-Elemente, die mit allen Elementen aus G kommutativ sind  - ",
        "     ist stets eine Untergruppe von G und Normalteiler in G.",
        "",
        " 5. Operationen :   ",
        "     So wie es bei der nicht-kommutativen Operation Potenzieren  x^a  zwei UmkehrOperationen gibt",
        "     - das Wurzelziehen und das Logarithmieren -",
        "     so gibt es in einer nicht-kommutativen Gruppe zwei Umkehrungen",
        "     - die linksseitige Division  L/  und die  rechtsseitige Division  /R .",
        "     Diese sind wie folgt definiert :",
        "     a * x = b  ==>  x = inv(a) * b := b L/ a ,",
        "     x * a = b  ==>  x = b * inv(a) := b /R a .",
        "",
        "     Wird in der 4.Teilaufgabe die Operation Division gefordert ,",
        "     so wird sowohl die Links- als auch die Rechts-Division ausgeführt .",
    };
    return lines;
}

void ShowHints(TaskContext &ctx) {
    // This label was blanked by RadioButtonClick, as was Memo1, which is why the text can be
    // appended below without clearing first.
    ctx.view.SetLabel(Label::InputHeading, "Programm-Hinweise");
    // The other tasks switch Memo1 to bold and do not switch it back, so the normal weight has to
    // be set here each time, whatever ran before.
    ctx.view.SetMemo1Bold(false);
    ctx.view.AddLines(Memo::Memo1, HintLines());
}

}  // namespace zyk
