#include "group/summary.h"

#include "values/kommtext.h"

namespace zyk {

std::vector<std::string> GroupHeaderLines(const BaseGroup &G) {
    return {
        "GrundGruppe G :",
        G.Separator,
        // Before the first group there is no commutativity to print.
        "  PermGrad(G)   =   " + std::to_string(G.PGrad) + " ,       " + (G.Exists() ? KommText(G.KommG) : "") +
            " ,      Ord(G)  =  " + G.OrdGText + "  ,       " + G.ZentrumText,
        "  G    =    " + G.GenHPDText + "    =    " + G.GenNrText,
        G.Separator,
    };
}

}  // namespace zyk
