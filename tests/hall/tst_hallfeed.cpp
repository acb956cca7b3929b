#include "game/gamerecord.h"
#include "hall/hallfeed.h"
#include "hall/hallservicesettings.h"
#include "hall/joincode.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

using StoredValues = QMap<QString, QString>;
#include <unistd.h>

namespace {

using Messages = QList<QPair<QString, QByteArray>>;

QString topic(const char *court, const char *leaf)
{
    return QStringLiteral("corvella/v1/hall/") + QLatin1StringView(court) + u'/' +
           QLatin1StringView(leaf);
}

QByteArray header(const char *game, const char *home, const char *guest)
{
    return QStringLiteral("{\"format\":\"corvella-game-log\",\"version\":1,\"started\":"
                          "\"2026-12-08T10:00:00.000Z\",\"home\":\"%2\",\"guest\":\"%3\","
                          "\"section1\":\"\",\"section2\":\"\",\"periods\":2,\"fouls\":false,"
                          "\"game\":\"%1\"}")
        .arg(QLatin1StringView(game), QLatin1StringView(home), QLatin1StringView(guest))
        .toUtf8();
}

QByteArray line(const char *game, int n)
{
    return QStringLiteral("{\"n\":%1,\"kind\":\"action\",\"game\":\"%2\"}")
        .arg(n)
        .arg(QLatin1StringView(game))
        .toUtf8();
}

QByteArray result(const char *home, const char *guest, int a, int b)
{
    return QStringLiteral("{\"format\":\"corvella-game-log\",\"started\":"
                          "\"2026-12-08T10:00:00.000Z\",\"home\":\"%1\",\"guest\":\"%2\","
                          "\"final\":{\"scores\":[%3,%4,null,null]}}")
        .arg(QLatin1StringView(home), QLatin1StringView(guest))
        .arg(a)
        .arg(b)
        .toUtf8();
}

QByteArray logoHeader(const char *game)
{
    QJsonObject h = QJsonDocument::fromJson(header(game, "Lions", "Tigers")).object();
    h.insert(u"homeTeam", QJsonObject{{u"name"_qs, u"Lions"_qs}, {u"logo"_qs, u"/etc/x.png"_qs}});
    return QJsonDocument(h).toJson(QJsonDocument::Compact);
}

const QByteArray State = R"({"at":1,"clock":{"ms":0},"scores":[2,3,null,null]})";

// What the feed says on stderr while it reads `messages`.
QString toldWhileReading(HallFeed &feed, const Messages &messages)
{
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("stderr")).toLocal8Bit();
    std::fflush(stderr);
    const int saved = dup(fileno(stderr));
    if (!std::freopen(path.constData(), "w", stderr))
        return QStringLiteral("stderr not captured");
    for (const auto &[topic, payload] : messages)
        feed.receive(topic, payload);
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    QFile told(QString::fromLocal8Bit(path));
    told.open(QIODevice::ReadOnly);
    return QString::fromUtf8(told.readAll());
}

// A step with the scores after it.
QByteArray step(const char *game, int n, int home, int guest)
{
    return QStringLiteral("{\"n\":%1,\"kind\":\"action\",\"after\":[%2,%3,null,null],"
                          "\"game\":\"%4\"}")
        .arg(n)
        .arg(home)
        .arg(guest)
        .arg(QLatin1StringView(game))
        .toUtf8();
}

// The numbers on disk; a gap noted is -1.
QList<int> numbersOnDisk(const QString &log)
{
    QList<int> n;
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        n.append(entry.contains(u"gap") ? -1 : entry.value(u"n").toInt(0)); // the header: 0
        if (entry.contains(u"game"))
            n.append(-2); // the hall's own key, not the board's format
    }
    return n;
}

} // namespace

class TestHallFeed : public QObject
{
    Q_OBJECT

private slots:
    void theFeedReadsWhatCourtsPublish_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QList<int>>("court1game1"); // the log's numbers on disk
        QTest::addColumn<int>("told");               // lines on stderr

        const QByteArray noResults = R"(,"results":[]})";
        QTest::newRow("a court's log sent again after a reconnection")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 1)},
                        {topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 1)},
                        {topic("1", "log"), line("g1", 2)}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"state":null}])") + noResults
            << QList<int>{0, 1, 2} << 0;
        QTest::newRow("a line the broker sent late")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("1", "log"), line("g1", 2)},
                        {topic("1", "log"), line("g1", 1)}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"state":null}])") + noResults
            << QList<int>{0, 1, 2} << 0;
        QTest::newRow("not JSON, told once per topic")
            << Messages{{topic("2", "state"), "nope"},
                        {topic("2", "state"), "{broken"},
                        {topic("2", "log"), "nope"},
                        {topic("2", "online"), "1"},
                        {topic("2", "state"), State}}
            << QByteArray(R"({"courts":[{"court":"2","online":true,"state":)") + State + "}]" +
                   noResults
            << QList<int>{} << 2;
        QTest::newRow("JSON of another shape")
            << Messages{{topic("2", "state"), "{}"},
                        {topic("2", "state"), "[1,2]"},
                        {topic("2", "online"), "yes"},
                        {topic("2", "log"), R"({"n":-1,"game":"g1"})"},
                        {topic("2", "log"), R"({"kind":"action","game":"g1"})"},
                        {topic("2", "log"), R"({"n":1,"game":"../../etc"})"},
                        {topic("2", "result"), R"({"home":1})"},
                        {topic("x+", "state"), State}}
            << QByteArray(R"({"courts":[])") + noResults << QList<int>{}
            << 5; // one per topic: the log told once
        QTest::newRow("a state of the wrong types refused whole; unknown fields ignored")
            << Messages{{topic("2", "state"), R"({"clock":{"ms":0},"scores":[null,"a"]})"},
                        {topic("3", "state"), R"({"clock":{"ms":"abc"},"scores":[1,2]})"},
                        {topic("4", "state"), R"({"clock":{"ms":0,"period":1e300},"scores":[1]})"},
                        {topic("5", "state"), R"({"clock":{"ms":5},"scores":[1,2],"x":[1]})"}}
            << QByteArray(R"({"courts":[{"court":"5","online":false,"state":)"
                          R"({"clock":{"ms":5},"scores":[1,2]}}])") +
                   noResults
            << QList<int>{} << 3;
        QTest::newRow("names that cannot name a file, or read wrong")
            << Messages{{topic("a..b", "online"), "1"},
                        {topic("CON", "online"), "1"},
                        {u"corvella/v1/hall/1\u202e/online"_qs, "1"},
                        {QStringLiteral("corvella/v1/hall/") + QString(65, u'x') + u"/online", "1"},
                        {topic("1", "log"), header("com1.x", "Lions", "Tigers")},
                        {topic("1", "log"), header("a b.c", "Lions", "Tigers")}}
            << QByteArray(R"({"courts":[])") + noResults << QList<int>{} << 2;
        QTest::newRow("courts in their numbers' order, offline after the last will")
            << Messages{{topic("10", "online"), "1"},
                        {topic("2", "online"), "1"},
                        {topic("2", "online"), "0"},
                        {topic("2", "next"), "{}"}}
            << QByteArray(R"({"courts":[{"court":"2","online":false,"state":null},)"
                          R"({"court":"10","online":true,"state":null}])") +
                   noResults
            << QList<int>{} << 0;
        QTest::newRow("results newest first, each once")
            << Messages{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                        {topic("2", "log"), header("g2", "Bears", "Wolves")},
                        {topic("1", "result"), result("Lions", "Tigers", 50, 48)},
                        {topic("2", "result"), result("Bears", "Wolves", 3, 7)},
                        {topic("1", "result"), result("Lions", "Tigers", 50, 48)},
                        // A retained result of a game the hall has no log of.
                        {topic("1", "result"), result("Owls", "Hawks", 1, 1)}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"state":null},)"
                          R"({"court":"2","online":false,"state":null}],"results":[)"
                          R"({"court":"2","game":"g2","guest":"Wolves","home":"Bears",)"
                          R"("scores":[3,7,null,null]},)"
                          R"({"court":"1","game":"g1","guest":"Tigers","home":"Lions",)"
                          R"("scores":[50,48,null,null]}]})")
            << QList<int>{0} << 0;
        QTest::newRow("a team's logo is not the hall's to open")
            << Messages{{topic("1", "log"), logoHeader("g1")},
                        {topic("1", "state"), R"({"clock":{"ms":0},"scores":[0,0],)"
                                              R"("board":{"homeTeam":{"name":"A","logo":"/x"}}})"}}
            << QByteArray(R"({"courts":[{"court":"1","online":false,"state":)"
                          R"({"board":{"homeTeam":{"name":"A"}},"clock":{"ms":0},)"
                          R"("scores":[0,0]}}])") +
                   noResults
            << QList<int>{0} << 0;
    }
    void theFeedReadsWhatCourtsPublish()
    {
        QFETCH(Messages, messages);
        QFETCH(QByteArray, json);
        QFETCH(QList<int>, court1game1);
        QFETCH(int, told);
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        const QString said = toldWhileReading(feed, messages);
        QCOMPARE(said.count(u'\n'), told);
        QCOMPARE(QJsonDocument(feed.toJson()).toJson(QJsonDocument::Compact), json);
        const QString log = feed.logPath(QStringLiteral("1"), QStringLiteral("g1"));
        QCOMPARE(log.isEmpty() ? QList<int>{} : numbersOnDisk(log), court1game1);

        // A hall started again has the day's games and results from disk.
        HallFeed again(QStringLiteral("hall"), folder.path());
        QCOMPARE(again.results().size(), feed.results().size());
        for (qsizetype i = 0; i < feed.results().size(); ++i)
            QCOMPARE(again.results().at(i).game, feed.results().at(i).game);
        QCOMPARE(again.logPath(QStringLiteral("1"), QStringLiteral("g1")), log);

        // Yesterday's results are no longer the day's.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        for (const QFileInfo &file :
             QDir(folder.path()).entryInfoList({u"*"_qs}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QFileInfo &kept : QDir(file.filePath()).entryInfoList(QDir::Files)) {
                QFile touched(kept.filePath());
                QVERIFY(touched.open(QIODevice::ReadWrite));
                QVERIFY(touched.setFileTime(yesterday, QFileDevice::FileModificationTime));
            }
        }
        QVERIFY(HallFeed(QStringLiteral("hall"), folder.path()).results().isEmpty());
    }

    // A client on the broker that is first with a court's header and step
    // 1 does not become the court: the court's own lines are disputed, and
    // no result of the game counts until a person accepts one.
    void aForgedLineDisputesTheGame()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        QByteArray forged = header("g1", "Lions", "Tigers");
        forged.replace("\"section1\":\"\"", "\"section1\":\"forged\"");
        const QString said =
            toldWhileReading(feed, {{topic("1", "log"), forged},
                                    {topic("1", "log"), step("g1", 1, 99, 0)},
                                    {topic("1", "log"), header("g1", "Lions", "Tigers")},
                                    {topic("1", "log"), step("g1", 1, 2, 0)},
                                    {topic("1", "log"), step("g1", 2, 2, 3)},
                                    {topic("1", "result"), result("Lions", "Tigers", 2, 3)}});
        QCOMPARE(said.count(u"differs"_qs), 1);
        const QString log = feed.logPath(u"1"_qs, u"g1"_qs);
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, 2}));
        QFile disputed(folder.filePath(u"1/g1.disputed.jsonl"_qs));
        QVERIFY(disputed.open(QIODevice::ReadOnly));
        QCOMPARE(disputed.readAll().count('\n'), 2);
        QCOMPARE(feed.results().size(), 1);
        QVERIFY(feed.results().first().disputed);
        QVERIFY(!feed.results().first().counts);
        QVERIFY(QJsonDocument(feed.toJson()).toJson().contains("\"disputed\": true"));

        // A person checks the board, and accepts: the running hall counts it.
        QSignalSpy finished(&feed, &HallFeed::finished);
        QString why;
        const auto scores = HallFeed::accept(folder.path(), u"1"_qs, u"g1"_qs, &why);
        QVERIFY2(scores, qPrintable(why));
        QCOMPARE(scores->at(0).toInt(), 2);
        QTRY_VERIFY(feed.results().first().counts);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!feed.results().first().disputed);
        // ... and so does a hall started again.
        HallFeed again(QStringLiteral("hall"), folder.path());
        QVERIFY(again.results().first().counts);
        QVERIFY(!HallFeed::accept(folder.path(), u"1"_qs, u"g2"_qs, &why));
        QVERIFY(why.contains(u"no result"_qs));
    }

    // A result counts only when it ends as its game's log does; a forged
    // one does not, and the court's own replaces it.
    void aResultCountsWhenItsLogEndsWithIt_data()
    {
        QTest::addColumn<Messages>("messages");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<int>("homeScore");
        const Messages log{{topic("1", "log"), header("g1", "Lions", "Tigers")},
                           {topic("1", "log"), step("g1", 1, 2, 0)},
                           {topic("1", "log"), step("g1", 2, 2, 3)}};
        QTest::newRow("the court's")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2, 3)}} << true << 2;
        QTest::newRow("scores the log does not end with")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 99, 0)}} << false
            << 99;
        QTest::newRow("a forged one, then the court's")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 99, 0)},
                              {topic("1", "result"), result("Lions", "Tigers", 2, 3)}}
            << true << 2;
        QTest::newRow("the court's, then a forged one")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2, 3)},
                              {topic("1", "result"), result("Lions", "Tigers", 99, 0)}}
            << true << 2;
        QTest::newRow("on another court's topic")
            << log + Messages{{topic("2", "log"), header("g1", "Owls", "Hawks")},
                              {topic("2", "result"), result("Lions", "Tigers", 2, 3)}}
            << false << -1;
        QTest::newRow("a score no board shows")
            << log + Messages{{topic("1", "result"), result("Lions", "Tigers", 2147483647, 3)}}
            << false << -1;
    }
    void aResultCountsWhenItsLogEndsWithIt()
    {
        QFETCH(Messages, messages);
        QFETCH(bool, counts);
        QFETCH(int, homeScore);
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        toldWhileReading(feed, messages);
        const QList<HallFeed::Result> results = feed.results();
        QCOMPARE(results.size(), homeScore < 0 ? 0 : 1);
        if (homeScore < 0)
            return;
        QCOMPARE(results.first().counts, counts);
        QCOMPARE(results.first().scores.at(0).toInt(), homeScore);
    }

    // Lines that come early wait for the gap before them, at most a minute;
    // the file is only ever appended to.
    void linesWaitForTheirGap()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        qint64 now = 0;
        feed.setClock([&now] { return now; });
        const auto send = [&](const QByteArray &line) { feed.receive(topic("1", "log"), line); };
        send(header("g1", "Lions", "Tigers"));
        send(step("g1", 3, 1, 0));
        send(step("g1", 4, 2, 0));
        const QString log = feed.logPath(u"1"_qs, u"g1"_qs);
        QCOMPARE(numbersOnDisk(log), QList<int>{0});
        now = 59'999;
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), QList<int>{0});
        send(step("g1", 1, 0, 0)); // fills part of the gap
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1}));
        now = 59'999 + 59'999; // the gap still open waits from when step 1 came
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1}));
        now = 120'000;
        feed.writeStaleGaps();
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4}));
        // Step 2, too late for its place, is not written out of order.
        const int refused = feed.refusedCount();
        send(step("g1", 2, 1, 0));
        QCOMPARE(feed.refusedCount(), refused + 1);
        send(step("g1", 5, 3, 0));
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4, 5}));
        // A hall started again knows the gap and the lines.
        HallFeed again(QStringLiteral("hall"), folder.path());
        again.receive(topic("1", "log"), step("g1", 5, 3, 0));
        again.receive(topic("1", "log"), step("g1", 6, 3, 1));
        QCOMPARE(numbersOnDisk(log), (QList<int>{0, 1, -1, 3, 4, 5, 6}));
    }

    // 800 lines counting down: what waits is bounded, and the file grows
    // by appends alone, never more than what came.
    void aFloodOfLinesOutOfOrderIsWrittenOnce()
    {
        QTemporaryDir folder;
        HallFeed feed(QStringLiteral("hall"), folder.path());
        qint64 received = 0;
        const QByteArray filler(1000, 'x');
        const auto send = [&](const QByteArray &line) {
            received += line.size();
            feed.receive(topic("1", "log"), line);
        };
        send(header("g1", "Lions", "Tigers"));
        for (int n = 800; n >= 1; --n)
            send(step("g1", n, 0, 0)
                     .replace("\"kind\"", QByteArray("\"pad\":\"" + filler + "\",\"kind\"")));
        const QFileInfo log(feed.logPath(u"1"_qs, u"g1"_qs));
        QVERIFY(log.size() <= received);
        const QList<int> numbers = numbersOnDisk(log.filePath());
        QVERIFY(numbers.size() > HallLimits{}.maxWaitingLines);
        QVERIFY(std::is_sorted(numbers.cbegin() + 2, numbers.cend()));
    }

    // Past the venue's courts and a court's games, nothing more is taken.
    void courtsAndGamesAreBounded()
    {
        QTemporaryDir folder;
        HallLimits limits;
        limits.maxCourts = 3;
        limits.maxGamesPerCourt = 2;
        HallFeed feed(QStringLiteral("hall"), folder.path(), limits);
        for (int court = 1; court <= 5; ++court)
            feed.receive(topic(QByteArray::number(court).constData(), "online"), "1");
        QCOMPARE(feed.courts().size(), 3);
        for (const char *game : {"g1", "g2", "g3", "g4"})
            feed.receive(topic("1", "log"), header(game, "Lions", "Tigers"));
        QCOMPARE(QDir(folder.filePath(u"1"_qs)).entryList({u"*.jsonl"_qs}).size(), 2);
        QVERIFY(feed.refusedCount() >= 4);
    }

    void joinCodesReadBackOrSayWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("why"); // empty: it reads, and writes back the same
        const QString ca = QString(64, u'a');
        QTest::newRow("court and name")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca + u"&web=8081"_qs
            << QString();
        QTest::newRow("court with a space, v6 host")
            << u"corvella-hall://Court%202:Ab12Cd34@[fe80::1]:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << QString();
        QTest::newRow("another scheme")
            << u"mqtts://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << u"corvella-hall://"_qs;
        QTest::newRow("no password")
            << u"corvella-hall://3@hall.local:1884/cup?ca="_qs + ca + u"&web=80"_qs
            << u"no password"_qs;
        QTest::newRow("no port") << u"corvella-hall://3:Ab12Cd34@hall.local/cup?ca="_qs + ca +
                                        u"&web=80"_qs
                                 << u"no broker"_qs;
        QTest::newRow("short fingerprint")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca=abc&web=80"_qs << u"SHA-256"_qs;
        QTest::newRow("no web port")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/cup?ca="_qs + ca << u"\"web\""_qs;
        QTest::newRow("a wildcard venue")
            << u"corvella-hall://3:Ab12Cd34@hall.local:1884/%23?ca="_qs + ca + u"&web=80"_qs
            << u"venue"_qs;
    }
    void joinCodesReadBackOrSayWhy()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        QString said;
        const std::optional<JoinCode> code = JoinCode::parse(text, &said);
        if (!why.isEmpty()) {
            QVERIFY(!code);
            QVERIFY2(said.contains(why), qPrintable(said));
            return;
        }
        QVERIFY2(code, qPrintable(said));
        QCOMPARE(JoinCode::parse(code->text(), &said), code);
        QCOMPARE(code->password, u"Ab12Cd34"_qs);
        QCOMPARE(code->venue, u"cup"_qs);
    }

    // A board and a hall share a settings file; a hall set up before its
    // own group keeps the board's keys.
    void theHallsSettingsFallBackOnTheBoards_data()
    {
        QTest::addColumn<StoredValues>("stored");
        QTest::addColumn<QString>("broker");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("webPort");
        QTest::newRow("nothing: its own broker")
            << StoredValues{} << QString() << u"hall"_qs << 8080;
        QTest::newRow("a hall of before")
            << StoredValues{{u"HallSettings/Broker"_qs, u"hall.local:8883"_qs},
                            {u"HallSettings/User"_qs, u"hall"_qs},
                            {u"WebSettings/WebPort"_qs, u"8081"_qs}}
            << u"hall.local:8883"_qs << u"hall"_qs << 8081;
        QTest::newRow("a board and a hall on one computer")
            << StoredValues{{u"HallSettings/Broker"_qs, u"127.0.0.1:1884"_qs},
                            {u"HallSettings/User"_qs, u"cup-1"_qs},
                            {u"HallServiceSettings/Broker"_qs, QString()},
                            {u"HallServiceSettings/User"_qs, QString()},
                            {u"HallServiceSettings/WebPort"_qs, u"8090"_qs}}
            << QString() << u"hall"_qs << 8090;
    }
    void theHallsSettingsFallBackOnTheBoards()
    {
        QFETCH(StoredValues, stored);
        const HallServiceSettings settings = HallServiceSettings::from(stored);
        QTEST(settings.broker, "broker");
        QTEST(settings.user, "user");
        QTEST(settings.webPort, "webPort");
        QCOMPARE(HallServiceSettings::from(settings.toStored()).broker, settings.broker);
    }
};

CORVELLA_TEST_MAIN(TestHallFeed)
#include "tst_hallfeed.moc"
