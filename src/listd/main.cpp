// dorvanta-listd: the Top 20 list server. Serves /t20.txt and takes posts at /t.php, keeping the
// list in an SQLite file.
//   dorvanta-listd --port N --db FILE [--listen ADDR]     (ADDR is 127.0.0.1 unless given)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "listd/list_http_server.h"
#include "listd/sqlite_list_database.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dorvanta-listd"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The Top 20 list server of Dorvanta."));
    options.addHelpOption();
    options.addOptions(
        {{QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
          QStringLiteral("N")},
         {QStringLiteral("db"), QStringLiteral("SQLite file that keeps the list."),
          QStringLiteral("FILE")},
         {QStringLiteral("listen"), QStringLiteral("Address to listen on."), QStringLiteral("ADDR"),
          QStringLiteral("127.0.0.1")}});
    options.process(app);

    bool portOk = false;
    const uint port = options.value(QStringLiteral("port")).toUInt(&portOk);
    const QHostAddress address(options.value(QStringLiteral("listen")));
    if (!portOk || port > 65535 || options.value(QStringLiteral("db")).isEmpty() ||
        address.isNull()) {
        std::fprintf(stderr, "usage: dorvanta-listd --port N --db FILE [--listen ADDR]\n");
        return 2;
    }

    dv::SqliteListDatabase database;
    std::string error;
    if (!database.Open(options.value(QStringLiteral("db")).toStdString(), error)) {
        std::fprintf(stderr, "dorvanta-listd: cannot open the database: %s\n", error.c_str());
        return 1;
    }
    dv::ListHttpServer server(database);
    QString listenError;
    if (!server.Listen(address, quint16(port), listenError)) {
        std::fprintf(stderr, "dorvanta-listd: cannot listen: %s\n", qPrintable(listenError));
        return 1;
    }
    std::printf("dorvanta-listd listening on %s:%u\n", qPrintable(address.toString()),
                unsigned(server.Port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
