#pragma once
// The group exchange's script verbs.
#include <QString>

class GroupExchange;

enum class VerbOutcome {
    NotMine,  // the line is none of the exchange's verbs
    Done,
    Failed,  // the exchange refused and showed its message
};

// The script verbs: "library NAME [N]", "library product NAME [N] NAME [M]",
// "open PATH", "save group PATH", "copy gap", "copy sympy", "paste group",
// "clipboard TEXT" (TEXT to the end of the line).
VerbOutcome RunExchangeVerb(GroupExchange &exchange, const QString &line);
