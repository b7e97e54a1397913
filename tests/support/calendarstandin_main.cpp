// A stand-in for Google's sign-in and Calendar API on 127.0.0.1, for trying the program
// by hand without the internet:
//   lark_calendar_standin PORTFILE [--empty] [--events N] [--page-size N] [--slow MS]
// writes its address to PORTFILE and serves until killed: two calendars, and two
// events (tomorrow at 10:00 "Dentist" at "Main St", at 12:00 "Lunch"; none with
// --empty) that uploads and updates then change. --events adds N more from tomorrow
// on, six a day (five from 08:00 every two hours, one all-day); --page-size sets the
// most events a page of the list holds (250); --slow delays every answer of the
// events list by MS milliseconds. Every request is printed.
// "POST /control/edit?calendar=primary&id=ID&summary=TEXT" changes an event as a user
// of the web calendar would.

#include "support/googlecalendarstandin.h"
#include "support/oauthstandin.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QTextStream>
#include <QUrl>

namespace {

QJsonObject timed(const QString &id, const QString &title, const QString &location, const QDateTime &start)
{
    QJsonObject event{{"id", id}, {"summary", title},
                      {"start", QJsonObject{{"dateTime", start.toUTC().toString(Qt::ISODate)}}},
                      {"end", QJsonObject{{"dateTime", start.addSecs(3600).toUTC().toString(Qt::ISODate)}}}};
    if (!location.isEmpty())
        event.insert("location", location);
    return event;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: lark_calendar_standin PORTFILE\n";
        return 2;
    }
    OAuthStandIn server;
    if (!server.start()) {
        QTextStream(stderr) << "cannot listen\n";
        return 1;
    }
    GoogleCalendarStandIn google(server);
    google.setCalendars(QJsonArray{
        QJsonObject{{"id", "primary"}, {"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}},
        QJsonObject{{"id", "holidays@group"}, {"summary", "Holidays"}, {"accessRole", "reader"}}});
    const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(10, 0), Qt::LocalTime);
    const QStringList args = app.arguments();
    const auto option = [&args](const char *name) {
        const qsizetype at = args.indexOf(QString::fromLatin1(name));
        return at >= 0 ? args.value(at + 1).toInt() : 0;
    };
    if (!args.contains(QStringLiteral("--empty"))) {
        google.events(QStringLiteral("primary")).insert("ev-1", timed("ev-1", "Dentist", "Main St", tomorrow));
        google.events(QStringLiteral("primary")).insert("ev-2", timed("ev-2", "Lunch", "", tomorrow.addSecs(7200)));
    }
    for (int i = 0, n = option("--events"); i < n; ++i) {
        const QString id = QStringLiteral("gen-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const QString title = QStringLiteral("Event %1").arg(i + 1);
        const QDate day = tomorrow.date().addDays(i / 6);
        QJsonObject event;
        if (i % 6 == 5)
            event = QJsonObject{{"id", id}, {"summary", title},
                                {"start", QJsonObject{{"date", day.toString(Qt::ISODate)}}},
                                {"end", QJsonObject{{"date", day.addDays(1).toString(Qt::ISODate)}}}};
        else
            event = timed(id, title, QString(), QDateTime(day, QTime(8 + 2 * (i % 6), 0), Qt::LocalTime));
        google.events(QStringLiteral("primary")).insert(id, event);
    }
    if (const int size = option("--page-size"); size > 0)
        google.setPageSize(size);
    if (const int slow = option("--slow"); slow > 0)
        google.setListDelayMs(slow);
    // Edits as the web calendar makes them; the route of the API comes after this one.
    server.setRoute([&google](const OAuthStandIn::Request &request, OAuthStandIn::Answer *answer) {
        if (request.path != "/control/edit")
            return google.route(request, answer);
        const QString calendar = request.query.queryItemValue(QStringLiteral("calendar"), QUrl::FullyDecoded);
        const QString id = request.query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded);
        auto &events = google.events(calendar.isEmpty() ? QStringLiteral("primary") : calendar);
        if (!events.contains(id)) {
            *answer = OAuthStandIn::Answer::make(404, "no such event", "text/plain");
            return true;
        }
        for (const QString &field : {QStringLiteral("summary"), QStringLiteral("location")})
            if (request.query.hasQueryItem(field))
                events[id].insert(field, request.query.queryItemValue(field, QUrl::FullyDecoded));
        *answer = OAuthStandIn::Answer::make(200, "edited", "text/plain");
        return true;
    });
    QObject::connect(&server, &OAuthStandIn::requestReceived, &server, [&server] {
        const OAuthStandIn::Request &r = server.requests().last();
        QTextStream(stdout) << r.method << ' ' << r.target << (r.body.isEmpty() ? "" : " ") << r.body << Qt::endl;
    });
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(server.url(QString()).toUtf8() + '\n');
    file.close();
    return app.exec();
}
