#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace corvana::test {

// The advert the stand-in server's login reply names, and its seat-shuffle page at the same
// address with ".gamead" after it.
inline constexpr char kAdvertPath[] = "ad/table";

// The stand-in site's own pages behind the client's web buttons: the member page, which checks
// the signature of its query with the salt the site was given, the prize-exchange page and the
// two payment pages; and the two advert pages. Each is a small HTML page; nullopt for any other
// path.
//
// The member page reads l, z and m from the query, percent-decodes l and z to their bytes (the
// client sends GBK) and accepts when m is the MD5 of those bytes and the salt: "signature ok",
// else "bad signature". Without a salt nothing is accepted.
std::optional<QByteArray> SitePage(const QString& relativePath, const QByteArray& encodedQuery,
                                   const QByteArray& salt);

} // namespace corvana::test
