/*
 * Turns the bytes of a text file into UTF-8. It checks, in order, for a UTF-8 mark, a UTF-16 mark
 * of either byte order and valid UTF-8, and falls back to Latin-1. It also reports which encoding
 * it chose.
 */
#include "SpreadsheetText.h"

#include <QStringDecoder>

namespace quillaby {

namespace {

bool startsWith(const QByteArray &bytes, const char *mark, qsizetype length)
{
    return bytes.size() >= length && bytes.first(length) == QByteArrayView(mark, length);
}

QByteArray utf16ToUtf8(const QByteArray &bytes, QStringDecoder::Encoding encoding)
{
    QStringDecoder decoder(encoding);
    // Drops the two-byte order mark before decoding.
    const QString text = decoder.decode(bytes.sliced(2));
    return text.toUtf8();
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

SpreadsheetText spreadsheetText(const QByteArray &bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return {bytes.sliced(3), QStringLiteral("UTF-8")};
    if (startsWith(bytes, "\xFF\xFE", 2))
        return {utf16ToUtf8(bytes, QStringDecoder::Utf16LE), QStringLiteral("UTF-16")};
    if (startsWith(bytes, "\xFE\xFF", 2))
        return {utf16ToUtf8(bytes, QStringDecoder::Utf16BE), QStringLiteral("UTF-16")};
    if (isValidUtf8(bytes))
        return {bytes, QStringLiteral("UTF-8")};
    // Latin-1 maps every byte to one character, so this fallback cannot fail.
    return {QString::fromLatin1(bytes).toUtf8(), QStringLiteral("Latin-1")};
}

} // namespace quillaby
