#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The text pieces of the HTML e-mail: base64 and quoted-printable (RFC 2045), encoded words for header texts
// (RFC 2047), the Date line (RFC 1123 form) and the identifiers of the message and its pictures.

enum class Base64Wrap { No, Yes };

// With wrapping, a source of 77 bytes or more gets a line break after every 76 characters but the last line.
QByteArray Base64Encode(const QByteArray& source, Base64Wrap wrap);
// Characters outside the alphabet are skipped.
QByteArray Base64Decode(const QByteArray& text);

// Breaks a body of 76 characters or more into lines: after the last ">" of each 70 characters, else after the
// last blank, else after 70 characters. Every break is soft ("=" at the line end), so the part decodes to the
// page's own bytes; a break never splits a "=XX" escape or a CR LF pair.
QByteArray WrapBodyLines(const QByteArray& text);

// Quoted-printable escapes for "=" and every byte above 127, so the part is 7-bit clean and decodes to the
// page's own bytes.
QByteArray EscapeBody(const QByteArray& text);

// The fixed text/plain part for mail readers without HTML, ending with an empty line.
QByteArray PlainTextBody();
// A text/plain part of `text`: UTF-8, line breaks as CR LF, quoted-printable, ending with an empty line.
QByteArray EncodeTextBody(const QString& text);

// Every line break (CR, LF or CR LF) as CR LF.
QByteArray CrLfLineBreaks(const QByteArray& text);

// "Date: " and the time in the RFC 1123 form, always in English.
QByteArray DateHeader(const QDateTime& when = QDateTime::currentDateTimeUtc());
// A new GUID in upper case, its groups joined by dots (36 characters).
QByteArray NewUniqueId();

// A header text as it is when it is ASCII, else as one RFC 2047 encoded word in UTF-8.
QByteArray HeaderText(const QString& text);
// A person's name before an address, so that any name stays one name: as it is when it is plain words, in
// quotes when it holds what would split or end the address, an encoded word outside ASCII.
QByteArray DisplayName(const QString& name);

// RFC 5321 4.5.2: every line that begins with "." gets one more in front of it.
QByteArray DotStuffed(const QByteArray& message);
