#include "RawVideoExport.h"

#include "Bgr24Rows.h"

#include <QByteArray>

namespace quillaby {

namespace {

class RawFrameOutput : public FrameOutput
{
public:
    RawFrameOutput(QIODevice &out, const QString &name, Prompter &prompter)
        : m_out(out), m_name(name), m_prompter(prompter)
    {}

    bool addFrame(const QImage &frame, bool assembled) override
    {
        if (assembled)
            pack(frame);
        if (m_out.write(m_bytes) != m_bytes.size()) {
            m_prompter.warning(rawVideoNotWrittenMessage(m_name, m_out.errorString()));
            return false;
        }
        return true;
    }

private:
    void pack(const QImage &frame)
    {
        const qsizetype rowBytes = qsizetype{frame.width()} * 3;
        m_bytes.resize(rowBytes * frame.height());
        auto *row = reinterpret_cast<std::uint8_t *>(m_bytes.data());
        for (int y = 0; y < frame.height(); ++y, row += rowBytes)
            packBgr24Row(frame, y, row);
    }

    QIODevice &m_out;
    const QString &m_name;
    Prompter &m_prompter;
    QByteArray m_bytes;
};

} // namespace

RawVideoExport::RawVideoExport(const CreditsModel &model, Composer &composer, Prompter &prompter)
    : m_prompter(prompter), m_roll(model, composer, prompter)
{}

ExportResult RawVideoExport::run(QIODevice &out, const QString &name, ExportProgress &progress)
{
    RawFrameOutput output(out, name, m_prompter);
    ExportResult result = m_roll.run(output, progress);
    result.viewComposition = m_roll.recomposeForView();
    return result;
}

QString rawVideoNotWrittenMessage(const QString &name, const QString &reason)
{
    return QStringLiteral("The raw video cannot be written to '") + name + QStringLiteral("'.\n(") + reason +
           QStringLiteral(")");
}

} // namespace quillaby
