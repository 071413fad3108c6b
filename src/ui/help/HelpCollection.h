#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

class QHelpEngine;

namespace quillaby {

// The compiled user guide (a .qch file), opened for reading. Qt's help engine
// works on a collection file and writes its search index beside it, so the
// guide is registered in a private collection in a temporary folder of this
// run: the program's own folder may be read-only, and two running programs
// never share an index.
class HelpCollection
{
public:
    // Opens the guide; isOpen() tells whether that worked and error() why not.
    explicit HelpCollection(const QString &helpFile);
    ~HelpCollection();

    bool isOpen() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString helpFile() const { return m_helpFile; }

    QHelpEngine &engine() const { return *m_engine; }
    // The address of a page of the guide, such as "index.html".
    QUrl pageUrl(const QString &page) const;

private:
    bool open();

    QString m_helpFile;
    QTemporaryDir m_folder;
    std::unique_ptr<QHelpEngine> m_engine;
    QString m_namespace;
    QString m_error;
};

} // namespace quillaby
