// dorvanta-listd: the Top 20 list server. Serves /t20.txt and takes posts at /t.php, keeping the
// list in an SQLite file.
//   dorvanta-listd --port N --db FILE [--listen ADDR]     (ADDR is 127.0.0.1 unless given)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "listd/list_http_server.h"
#include "listd/list_store.h"
#include "program_version.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dorvanta-listd"));
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The Top 20 list server of Dorvanta."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addOptions(
        {{QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free port)."),
          QStringLiteral("N")},
         {QStringLiteral("db"), QStringLiteral("SQLite file that keeps the list."),
          QStringLiteral("FILE")},
         {QStringLiteral("listen"), QStringLiteral("Address to listen on."), QStringLiteral("ADDR"),
          QStringLiteral("127.0.0.1")}});
    // Answered here rather than by QCommandLineParser::process, which leaves through exit().
    if (!options.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "dorvanta-listd: %s\n", qPrintable(options.errorText()));
        return 2;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (options.isSet(version)) {
        std::printf("dorvanta-listd %.*s\n", int(dv::kProgramVersion.size()),
                    dv::kProgramVersion.data());
        return 0;
    }

    const QString portText = options.value(QStringLiteral("port"));
    const QString db = options.value(QStringLiteral("db"));
    const QString listen = options.value(QStringLiteral("listen"));
    bool portOk = false;
    const uint port = portText.toUInt(&portOk);
    const QHostAddress address(listen);
    QString problem;
    if (portText.isEmpty() || db.isEmpty())
        problem = QStringLiteral("--port N and --db FILE are required");
    else if (!portOk || port > 65535)
        problem = QStringLiteral("--port %1: not a port number").arg(portText);
    else if (address.isNull())
        problem = QStringLiteral("--listen %1: not an IP address").arg(listen);
    if (!problem.isEmpty()) {
        std::fprintf(
            stderr,
            "dorvanta-listd: %s\nusage: dorvanta-listd --port N --db FILE [--listen ADDR]\n",
            qPrintable(problem));
        return 2;
    }

    dv::ListStore store;
    std::string error;
    if (!store.Open(db.toStdString(), error)) {
        std::fprintf(stderr, "dorvanta-listd: cannot open the database: %s\n", error.c_str());
        return 1;
    }
    dv::ListHttpServer server(store);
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
