/*
 * Supplies the guide's German text as six HTML fragments, each paired with a plain-text title. The
 * pages are built once, on the first call of ManualPages(), and then shared as a constant vector
 * by the window, which shows them singly, and by ManualAsOneDocument(), which joins them for
 * printing. A fragment carries no heading of its own: whoever displays it puts the title in front
 * as an h2, so the h3 headings inside a page rank below it. The worked examples are typed text,
 * not computed, and have to be recalculated by hand when their groups change.
 */
#include "manualwin/manualpages.h"

namespace {

// Written as a student reads it: what each entry does, then one example to
// follow step by step. The tasks come first, as a student meets them.
std::vector<ManualPage> makePages() {
    // The order of the push_back calls is the order of the window's list and of the printed guide.
    // ManualWindow uses a list row directly as an index into this vector, so a page can be moved
    // or inserted here without touching a second table.
    std::vector<ManualPage> pages;
    // The text is a raw string, so quotes and backslashes need no escaping, but a closing
    // parenthesis directly followed by a straight double quote would end it early. That is why
    // German quotation marks suit the many cycles in the text. It is also HTML: a literal
    // less-than sign or ampersand would have to be written as an entity. In the example, the 9
    // elements of order 2 are 6 transpositions and 3 double transpositions. The product in the
    // last step depends on applying the left factor first; with the other convention the two
    // results would change places.
    pages.push_back({QStringLiteral("Teil-Aufgaben"), QStringLiteral(R"(
<p>Links im Hauptfenster steht die Auswahl der <b>Teil-Aufgaben</b>. Sie bauen aufeinander auf: zuerst wird in
Teil-Aufgabe 1 die Grund-Gruppe G eingegeben, alle weiteren Teil-Aufgaben lesen, was dort berechnet wurde.
Jede Frage kommt in einem eigenen kleinen Fenster; „Abbrechen“ bei einer Zahl beendet die Teil-Aufgabe.</p>
<ul>
<li><b>0. Hinweise</b> zeigt den Hilfetext des Programms.</li>
<li><b>1. Eingabe für GrundGruppe G</b> fragt nach dem Permutations-Grad (1 bis 99), der Anzahl der Erzeugenden
und jeder Erzeugenden in Zyklenschreibweise. Das Programm erzeugt daraus alle Elemente von G, nummeriert sie in
der Reihenfolge, in der es sie findet, und zeigt sie in der Element-Liste mit Ordnung und Zyklen-Text, dazu das
Zentrum ZT(G).</li>
<li><b>2. ElementOrdnungen von G</b> zählt, wie viele Elemente jede Ordnung haben.</li>
<li><b>3. UnterGruppe UG</b> erzeugt eine Untergruppe UG aus Elementen von G, prüft, ob sie Normalteiler ist,
zeigt die Nebenklassen und auf Wunsch die Operationstafeln von UG und der Faktorgruppe G/UG.</li>
<li><b>4. Operationen</b> multipliziert zwei Elemente („Ja“) oder dividiert sie links und rechts („Nein“).</li>
<li><b>5. Wiederholung der Teilaufgabe</b> tut nichts; danach kann die gewünschte Teil-Aufgabe erneut gewählt
werden. Ein Klick auf den freien Hintergrund wiederholt die gewählte Teil-Aufgabe ebenso.</li>
<li><b>6. Beenden</b> schließt das Programm.</li>
</ul>
<h3>Was das Programm heute mehr annimmt, als die Hinweise sagen</h3>
<p>Die Hinweise von Teil-Aufgabe 0 gelten weiter. Das Programm ist inzwischen etwas großzügiger:</p>
<ul>
<li>Zwischen den Zahlen eines Zyklus dürfen auch Kommas stehen, wie andere Programme schreiben:
<tt>(1,2,3)</tt> ist dasselbe wie <tt>( 1 2 3 )</tt>. Leerzeichen an Klammern dürfen fehlen.</li>
<li>Ab Teil-Aufgabe 3 darf statt einer Element-Nummer auch der Zyklen-Text eines Elements von G eingegeben
werden, z. B. <tt>( 1 2 3 )</tt>; das Programm sucht seine Nummer in der Element-Liste.</li>
<li>Die Hinweise nennen 5040 Elemente als Grenze. Genau gilt: G darf höchstens 5050 Elemente haben, S(7) mit
5040 Elementen passt also. Über 1000 Elementen fragt das Programm, ob es weiterrechnen soll; die Rechenzeit ist heute ein
Bruchteil einer Sekunde statt vieler Minuten.</li>
</ul>
<h3>Beispiel: S(4) Schritt für Schritt</h3>
<ol>
<li><b>Teil-Aufgabe 1:</b> Grad <tt>4</tt>, Anzahl der Erzeugenden <tt>2</tt>, dann <tt>( 1 2 )</tt> und
<tt>( 1 2 3 4 )</tt>. Die Element-Liste zeigt 24 Elemente: G ist die symmetrische Gruppe S(4). Element 1 ist
die Identität ( 1 ), Element 2 die erste Erzeugende ( 1 2 ). Das Zentrum besteht nur aus Element 1.</li>
<li><b>Teil-Aufgabe 2:</b> 1 Element hat die Ordnung 1, 9 Elemente die Ordnung 2, 8 die Ordnung 3 und 6 die
Ordnung 4; 1 + 9 + 8 + 6 = 24.</li>
<li><b>Teil-Aufgabe 3:</b> Anzahl der Erzeugenden von UG <tt>2</tt>, dann die Nummern von ( 1 2 ) ( 3 4 ) und
( 1 3 ) ( 2 4 ) aus der Element-Liste (oder gleich diese Zyklen-Texte). UG ist die Kleinsche Vierergruppe mit
4 Elementen; der Normalteiler-Test sagt, dass UG Normalteiler ist, und es gibt 24 / 4 = 6 Nebenklassen. Die
Faktorgruppe G/UG hat 6 Elemente und ist nicht kommutativ: sie ist isomorph zu S(3).</li>
<li><b>Teil-Aufgabe 4:</b> „Ja“ für die Multiplikation, dann die Nummern von ( 1 2 ) und ( 1 2 3 4 ). Das
Produkt wendet zuerst den ersten Faktor an, dann den zweiten: 1 → 2 → 3, 3 → 3 → 4, 4 → 4 → 1 und 2 → 1 → 2,
also ist das Produkt ( 1 3 4 ). In umgekehrter Reihenfolge kommt ( 2 3 4 ) heraus: S(4) ist nicht
kommutativ.</li>
</ol>
)")});
    // The sample file stands in a pre element because its line breaks matter: outside it, HTML
    // would run the header, degree and generators together into one line. The generators come in
    // the opposite order to the example on the tasks page. They still generate the same group, so
    // 24 elements is right for both, but the two examples should not be expected to number the
    // elements alike.
    pages.push_back({QStringLiteral("Datei"), QStringLiteral(R"(
<p>Im Menü <b>Datei</b> wird eine Gruppe G als kleine Textdatei gespeichert und wieder geöffnet.</p>
<ul>
<li><b>Gruppe öffnen …</b> (Strg+O) liest eine Datei mit der Endung <tt>.zyk</tt> und gibt ihre Gruppe
wie in Teil-Aufgabe 1 ein.</li>
<li><b>Gruppe speichern unter …</b> (Strg+S) schreibt den Grad und die Erzeugenden der jetzigen Gruppe G in eine
Datei.</li>
<li><b>Zuletzt geöffnet</b> nennt die letzten Dateien; ein Klick öffnet eine davon wieder.</li>
<li><b>Beenden</b> (Strg+Q) beendet das Programm.</li>
</ul>
<p>Auch <tt>zyklomat DATEI.zyk</tt> öffnet eine Datei gleich beim Start.</p>
<h3>Beispiel: S(4) als Datei</h3>
<p>Eine Datei mit diesem Text (mit einem Editor geschrieben oder mit „Gruppe speichern unter …“) ist die
symmetrische Gruppe S(4):</p>
<pre>
# Zyklomat-Gruppe 1
Name: S(4) aus dem Handbuch
Grad: 4
( 1 2 3 4 )
( 1 2 )
</pre>
<p>Die erste Zeile sagt, dass es eine Zyklomat-Datei ist, die Zeile <tt>Name:</tt> darf fehlen, dann folgen der
Grad und je Zeile eine Erzeugende in Zyklenschreibweise. „Gruppe öffnen …“ mit dieser Datei zeigt in der
Element-Liste alle 24 Elemente von S(4).</p>
)")});
    // The figures for D(4) can be checked by hand: the identity has order 1, the half turn and the
    // 4 reflections have order 2, and the two quarter turns have order 4, so 1 + 5 + 2 = 8. The
    // short GAP sample generates S(3), with 6 elements. Another n in the example needs all these
    // counts redone, since an odd n, for instance, has no half turn.
    pages.push_back({QStringLiteral("Gruppe"), QStringLiteral(R"(
<p>Im Menü <b>Gruppe</b> kommt eine Gruppe G ohne Tippen in das Programm, oder sie geht als Befehl für ein
anderes Programm hinaus.</p>
<ul>
<li><b>Bibliothek</b>: bekannte Gruppen zum Auswählen, z. B. die zyklische Gruppe C(n), die Diedergruppe D(n),
die Kleinsche Vierergruppe V(4), die Quaternionengruppe Q(8), die dizyklische Gruppe Dic(n), S(n), A(n), die
Drehgruppen von Tetraeder, Würfel und Dodekaeder und direkte Produkte zweier Gruppen. Wo ein n gebraucht wird,
fragt das Programm danach und nennt ein Beispiel.</li>
<li><b>Als GAP-Befehl kopieren</b> und <b>Als SymPy-Befehl kopieren</b> legen G als Befehl für diese
Programme in die Zwischenablage.</li>
<li><b>Aus der Zwischenablage …</b> liest eine Gruppe in der Schreibweise von GAP, z. B.
<tt>Group((1,2),(1,2,3))</tt>.</li>
<li><b>Zweite Gruppe H</b>: eine zweite Gruppe für das Fenster „Abbildungen“, aus der Bibliothek, aus einer
Datei, eingetippt, aus der Zwischenablage oder als H = G; sie wird nummeriert wie G in Teil-Aufgabe 1.</li>
</ul>
<h3>Beispiel: die Diedergruppe D(4)</h3>
<p>„Gruppe → Bibliothek → Diedergruppe D(n) …“ wählen und <tt>4</tt> eingeben. D(4) sind die 8 Symmetrien
eines Quadrats auf seinen 4 Ecken: 4 Drehungen und 4 Spiegelungen. Die Element-Liste zeigt danach 8 Elemente;
Teil-Aufgabe 2 zeigt, dass 5 davon die Ordnung 2 haben und 2 die Ordnung 4.</p>
)")});
    // The three examples here hang together on S(4), so changing the group means changing them
    // all. The 11 graphs come from averaging the colourings of the 6 pairs fixed by each of the 24
    // permutations: (64 + 6 · 16 + 3 · 16 + 8 · 4 + 6 · 4) / 24 = 264 / 24 = 11. The homomorphism
    // onto S(3) has a kernel of 4 elements because 24 / 6 = 4, and the table splits into 2 × 2
    // blocks because A(4) has index 24 / 12 = 2.
    pages.push_back({QStringLiteral("Struktur"), QStringLiteral(R"(
<p>Das Menü <b>Struktur</b> zeigt, wie die Gruppe G gebaut ist. Jedes Fenster rechnet neben dem Hauptfenster
und folgt einer neuen Gruppe G.</p>
<ul>
<li><b>Struktur von G …</b> (Strg+K): die Konjugationsklassen, die Klassengleichung, die Reihen, die
Invarianten und der Name der Gruppe.</li>
<li><b>Untergruppen von G …</b> (Strg+U): alle Untergruppen bis auf Konjugation und ihr Verband; ein
Doppelklick übernimmt eine Untergruppe als UG in Teil-Aufgabe 3.</li>
<li><b>Tafel von G nach Nebenklassen …</b>: die Operationstafel von G, nach den Nebenklassen der UG geordnet.</li>
<li><b>Zyklengraph von G …</b> und <b>Cayley-Graph von G …</b>: die Gruppe als Bild.</li>
<li><b>Abbildungen …</b> (Strg+H): Homomorphismen von G in die zweite Gruppe H, gegeben durch die Bilder der
Erzeugenden, mit Kern, Bild und dem Homomorphiesatz G/Kern ≅ Bild; der Test, ob G ≅ H ist, und die
Automorphismen von G. Beispiel: G = S(4) = ⟨( 1 2 ), ( 1 2 3 4 )⟩ und H = S(3); die Bilder ( 2 3 ) und
( 1 3 ) ergeben einen Homomorphismus auf H mit dem Kern C(2) × C(2) aus 4 Elementen, und 24 = 4 · 6.</li>
<li><b>Bahnen und Zählen …</b> (Strg+B): Bahnen, Stabilisatoren, Blöcke und die Wirkung auf Nebenklassen und
Teilmengen; Färbungen bis auf Symmetrie. Beispiel: Mit S(4) auf den 6 Paaren (Teilmengen mit k = 2, „Als neues G
übernehmen“) gibt „Färbungen zählen“ mit 2 Farben die 11 Graphen auf 4 Ecken.</li>
</ul>
<h3>Beispiel: S(4)</h3>
<p>Zuerst S(4) eingeben, z. B. mit „Gruppe → Bibliothek → Symmetrische Gruppe S(n) …“ und <tt>4</tt>.</p>
<ol>
<li><b>Klassen:</b> „Struktur von G …“ zeigt 5 Konjugationsklassen mit 1, 3, 6, 6 und 8 Elementen;
die Klassengleichung lautet 24 = 1 + 3 + 6 + 6 + 8. Elemente derselben Klasse haben denselben Zyklentyp.</li>
<li><b>Untergruppen:</b> „Untergruppen von G …“ zeigt die 30 Untergruppen von S(4) in 11 Klassen
konjugierter Untergruppen. Ein Doppelklick auf A(4) macht A(4) zur UG von Teil-Aufgabe 3.</li>
<li><b>Nebenklassen-Tafel:</b> Mit UG = A(4) zeigt „Tafel von G nach Nebenklassen …“ die Tafel in 2 × 2
Blöcken zu je 12 × 12 Feldern: A(4) ist ein Normalteiler, jeder Block enthält nur Elemente einer
Nebenklasse, und die Blöcke bilden die Tafel der Faktorgruppe mit 2 Elementen.</li>
</ol>
)")});
    // The last sentence sends the reader to the guide's own zoom, whose step of 25 and limits of
    // 75 and 300 are coded separately in ManualWindow::SetPercent. A change there does not reach
    // this text, so both places have to be edited together. Three steps up from 100 give 175, the
    // factor 1.75 of the example.
    pages.push_back({QStringLiteral("Ansicht"), QStringLiteral(R"(
<p>Das Menü <b>Ansicht</b> macht das ganze Fenster mit seiner Schrift, den Orten der Fragen und dem
Tafel-Fenster größer oder kleiner, in Schritten von 25 % zwischen 75 % und 300 %. Die Wahl bleibt bis zum
nächsten Start.</p>
<ul>
<li><b>Größer</b> (Strg++) und <b>Kleiner</b> (Strg+-) gehen einen Schritt weiter.</li>
<li><b>Normalgröße</b> (Strg+0) kehrt zu 100 % zurück.</li>
</ul>
<h3>Beispiel: für den Beamer</h3>
<p>Dreimal Strg++ drücken: aus 100 % werden 125 %, 150 % und 175 %. Die Element-Liste, die Fragen und ihre
Schrift sind jetzt 1,75-mal so groß. Strg+0 stellt wieder 100 % ein. Auch dieses Handbuch wird mit Strg++
und Strg+- in seinem eigenen Fenster größer und kleiner.</p>
)")});
    // The example quotes the page title „Struktur“ and the button „Drucken …“ word for word. If
    // the title in this function or the caption in ManualWindow is renamed, the instructions have
    // to follow, as they are plain text with no link to either.
    pages.push_back({QStringLiteral("Hilfe"), QStringLiteral(R"(
<ul>
<li><b>Hinweise</b> zeigt den Hilfetext von Teil-Aufgabe 0: wie Permutationen eingegeben werden.</li>
<li><b>Handbuch …</b> öffnet dieses Handbuch. Es bleibt neben dem Hauptfenster offen, während weiter
gerechnet wird, lässt sich blättern, vergrößern (Strg++, Strg+-) und drucken.</li>
<li><b>Über Zyklomat</b> nennt die Version des Programms.</li>
</ul>
<h3>Beispiel: eine Seite nachschlagen</h3>
<p>„Hilfe → Handbuch …“ wählen, links „Struktur“ anklicken und das Beispiel mit S(4) Schritt für Schritt im
Hauptfenster nachmachen; das Handbuch bleibt dabei offen. „Drucken …“ gibt alle Seiten auf Papier oder in
eine PDF-Datei aus.</p>
)")});
    // The vector is handed over by move or built in place, so returning it costs no copy of the
    // pages. The strings themselves are QStringLiteral data compiled into the program, not text
    // assembled at run time.
    return pages;
}

}  // namespace

// A function-local static is initialised at the first call, even if several threads arrive
// together, and lives until the program ends. Callers may therefore keep the reference, and the
// pages cost nothing until someone opens or prints the guide.
const std::vector<ManualPage> &ManualPages() {
    static const std::vector<ManualPage> pages = makePages();
    return pages;
}

// Goes through the same vector as the window, so a new page is printed without further work here.
// ManualWindow::PrintTo lays the result out as a single document.
QString ManualAsOneDocument() {
    QString html;
    // Only the short heading template passes through arg(); the page is appended afterwards. A
    // percent sign followed by a digit in a page's text can therefore not be mistaken for a place
    // marker. The title is escaped because it is plain text, while the page must go in unescaped
    // to keep its tags.
    for (const ManualPage &page : ManualPages())
        html += QStringLiteral("<h2>%1</h2>").arg(page.title.toHtmlEscaped()) + page.html;
    return html;
}
