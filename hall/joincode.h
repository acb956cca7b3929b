#pragma once

#include <QString>

#include <optional>

// What a board needs to join a hall's own broker, in one line the hall's
// window shows and `--print-join-code` prints:
// corvella-hall://COURT:PASSWORD@HOST:PORT/VENUE?ca=SHA256&web=WEBPORT
// HOST and PORT are the broker's, `ca` the SHA-256 fingerprint of the hall's
// certificate authority, which the board fetches from
// http://HOST:WEBPORT/hall/ca.crt and checks against it.
struct JoinCode
{
    QString court;
    QString password;
    QString host;
    int port = 0;
    QString venue;
    QString caFingerprint; // 64 lower-case hex digits
    int webPort = 0;

    QString text() const;
    // The broker as the board's settings write it: "host:port", a v6
    // address in brackets.
    QString broker() const;
    QString caAddress() const;

    // Nothing, and why in the user's language, when `text` is not a join code.
    static std::optional<JoinCode> parse(const QString &text, QString *why);

    bool operator==(const JoinCode &) const = default;
};
