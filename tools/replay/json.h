#pragma once
// Just enough JSON writing for the replay dumps.
#include <QString>
#include <QStringList>
#include <string>

namespace replay {

std::string Quote(const std::string &text);
inline std::string Quote(const QString &text) { return Quote(text.toStdString()); }
std::string Array(const QStringList &items);

}  // namespace replay
