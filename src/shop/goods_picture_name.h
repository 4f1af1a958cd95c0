#pragma once

#include <QString>

namespace corvana {

// A picture id becomes a file name in the picture folder and part of a web address, so only
// plain names are taken: letters, digits, '_', '.' and '-', and neither "." nor "..". No such
// name can leave the picture folder.
bool IsGoodsPictureName(const QString& sid);

// The web address of a goods picture: the catalogue's base address, the percent-encoded
// picture id and the extension, joined without a separator.
QString GoodsPictureUrl(const QString& resUrl, const QString& sid, const QString& ext);

} // namespace corvana
