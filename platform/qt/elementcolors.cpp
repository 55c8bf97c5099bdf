#include "platform/qt/elementcolors.h"

#include <array>
#include <cmath>

namespace {

// Kelly's colours of maximum contrast (without white and black) in his
// order, then four light ones; an element of a small group gets a colour
// that no other element of it has.
constexpr std::array<QRgb, 24> kPalette = {
    0xFFB300, 0x803E75, 0xFF6800, 0xA6BDD7, 0xC10020, 0xCEA262, 0x817066, 0x007D34,
    0xF6768E, 0x00538A, 0xFF7A5C, 0x53377A, 0xFF8E00, 0xB32851, 0xF4C800, 0x7F180D,
    0x93AA00, 0x593315, 0xF13A13, 0x232C16, 0x8DD3C7, 0xBEBADA, 0xFCCDE5, 0x80B1D3,
};

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

QColor ElementColor(int32_t element) {
    if (element <= 1) return QColor(Qt::white);
    const auto k = static_cast<size_t>(element - 2);
    if (k < kPalette.size()) return QColor(kPalette[k]);
    // Beyond the palette: the golden angle keeps neighbouring numbers apart,
    // three levels of saturation and value tell apart hues that come close.
    const size_t n = k - kPalette.size();
    const double hue = std::fmod(static_cast<double>(n) * 137.50776405, 360.0) / 360.0;
    static constexpr double kSaturation[] = {0.55, 0.9, 0.35};
    static constexpr double kValue[] = {0.95, 0.7, 0.85};
    // Rounded to 8 bits a channel, as every painted pixel is.
    return QColor(QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(kSaturation[n % 3]),
                                   static_cast<float>(kValue[n % 3]))
                      .rgb());
}

QColor TextColorOn(const QColor &background) {
    const double luminance =
        0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF()) + 0.0722 * linear(background.blueF());
    // Contrast ratios against black and white; the larger one wins.
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}
