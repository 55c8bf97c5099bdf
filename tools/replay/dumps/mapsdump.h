#pragma once
// The dump keys of the maps: "SecondGroup", "Homomorphism", "Isomorphism"
// and "Automorphisms".
#include <QJsonObject>

#include "mapswin/mapstexts.h"

QJsonObject SecondGroupJson(const zyk::BaseGroup &H);
QJsonObject HomomorphismJson(const zyk::Homomorphism &hom);
QJsonObject IsomorphismJson(const zyk::IsomorphismResult &iso);
QJsonObject AutomorphismsJson(const zyk::AutomorphismReport &aut);
