/*
 * Builds the path of a named import fixture inside the folder set by QUILLABY_TEST_FIXTURES.
 */
#pragma once

#include <QDir>
#include <QString>

namespace quillaby::testing {

inline QString importFixture(const char *name)
{
    return QDir(QStringLiteral(QUILLABY_TEST_FIXTURES)).filePath(QString::fromUtf8(name));
}

} // namespace quillaby::testing
