#include "Timecode.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

Timecode::Timecode(RateFraction rate)
{
    const double perSecond = rate.denominator > 0 ? double(rate.numerator) / rate.denominator : 25;
    m_nominal = std::max(1, static_cast<int>(std::lround(perSecond)));
    const bool ntsc = rate.denominator == 1001;
    if (ntsc && m_nominal % 30 == 0)
        m_drop = m_nominal / 15;
}

QString Timecode::text(long long frame) const
{
    frame = std::max(0LL, frame);
    if (m_drop > 0) {
        // Every ten minutes hold ten minutes of frame numbers less nine drops.
        const long long perMinute = 60LL * m_nominal - m_drop;
        const long long perTenMinutes = 10LL * perMinute + m_drop;
        const long long tens = frame / perTenMinutes;
        const long long rest = frame % perTenMinutes;
        frame += 9LL * m_drop * tens;
        if (rest > m_drop)
            frame += m_drop * ((rest - m_drop) / perMinute);
    }
    const long long framesPerHour = 3600LL * m_nominal;
    const long long hours = frame / framesPerHour;
    const long long minutes = frame / (60LL * m_nominal) % 60;
    const long long seconds = frame / m_nominal % 60;
    const long long frames = frame % m_nominal;
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(hours, 2, 10, QChar(u'0'))
        .arg(minutes, 2, 10, QChar(u'0'))
        .arg(seconds, 2, 10, QChar(u'0'))
        .arg(QChar(m_drop > 0 ? u';' : u':'))
        .arg(frames, 2, 10, QChar(u'0'));
}

QString durationText(long long frames, RateFraction rate)
{
    if (rate.numerator <= 0)
        return QString();
    const long long milliseconds =
        static_cast<long long>(std::llround(double(frames) * rate.denominator * 1000.0 / rate.numerator));
    const long long minutes = milliseconds / 60000;
    const double seconds = double(milliseconds % 60000) / 1000.0;
    if (minutes == 0)
        return QStringLiteral("%1 s").arg(seconds, 0, 'f', 3);
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 6, 'f', 3, QChar(u'0'));
}

} // namespace quillaby
