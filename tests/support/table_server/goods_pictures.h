#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana::test {

// Goods pictures of our own for the stand-in web site and the tests: small GIF drawings made
// with the program's GIF encoder, each kind with its own colours and shape.
struct GoodsPicture {
    QString sid; // the file name without ".gif"
    QByteArray gif;
};

inline constexpr int kGoodsPictureSide = 48;

// Picture number kind (any number; the look repeats after a few kinds).
QByteArray GoodsPictureGif(int kind);
// The pictures the stand-in site offers under res/, named as the run's goods catalogue names
// them: a coin for the coin bag, a ticket for the chip, a flower for the jade.
std::vector<GoodsPicture> StandInGoodsPictures();

} // namespace corvana::test
