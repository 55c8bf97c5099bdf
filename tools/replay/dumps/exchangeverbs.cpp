/*
 * Recognises one script line and runs the matching action of the group exchange, telling a foreign
 * line from a refused one. Words are split off to find the verb, but paths and clipboard text are
 * cut from the raw line so that their blanks survive.
 */
#include "tools/replay/dumps/exchangeverbs.h"

#include <QStringList>

#include "librarywin/groupexchange.h"

VerbOutcome RunExchangeVerb(GroupExchange &exchange, const QString &line) {
    auto outcome = [](bool ok) { return ok ? VerbOutcome::Done : VerbOutcome::Failed; };
    // What follows "verb " to the end of the line, blanks kept.
    auto rest = [&line](const QString &verb) { return line.mid(verb.size() + 1); };
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return VerbOutcome::NotMine;
    const QString verb = words.takeFirst();
    if (verb == QLatin1String("library")) return outcome(exchange.EnterLibraryCommand(words));
    if (verb == QLatin1String("open") && !words.isEmpty()) return outcome(exchange.OpenPath(rest(verb)));
    // "save" is already taken from words, so two more are needed: "group" and a path.
    if (line.startsWith(QLatin1String("save group ")) && words.size() >= 2)
        return outcome(exchange.SaveTo(rest(QStringLiteral("save group"))));
    if (line == QLatin1String("copy gap")) return outcome(exchange.CopyGap());
    if (line == QLatin1String("copy sympy")) return outcome(exchange.CopySymPy());
    if (line == QLatin1String("paste group")) return outcome(exchange.PasteGroup());
    if (verb == QLatin1String("clipboard")) {
        // A bare "clipboard" sets an empty text.
        exchange.SetClipboardText(line.size() > verb.size() ? rest(verb) : QString());
        return VerbOutcome::Done;
    }
    return VerbOutcome::NotMine;
}
