/*
 * Builds the Export Video dialog and turns its controls into a Delivery. m_base holds the delivery
 * the dialog starts from: the project's, or the last preset applied or saved. delivery() lays what
 * the controls show over it. A format change enables or disables quality and transparency, a size
 * change refills the rate list, and both refresh the judder text. Any change of a control lets
 * showPreset select the matching preset or Custom. Choosing a preset writes its delivery into the
 * controls, and Save as Preset adds a row or replaces one through the m_savePreset callback.
 */
#include "VideoExportDialog.h"

#include "model/DeliveryChoices.h"
#include "model/RowOrder.h"
#include "motion/RollSpeed.h"
#include "output/VideoGeometry.h"
#include "render/Geometry.h"
#include "ui/style/NamedChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillaby {

namespace {

// Judder lines beyond these are summed up in one.
constexpr int listedPanControls = 3;

// The position of a format in deliveryFormats(), which is also the row order of the format box. A
// format not found there falls to row 0.
int indexOf(DeliveryFormat format)
{
    const std::vector<DeliveryFormat> &formats = deliveryFormats();
    const auto found = std::find(formats.begin(), formats.end(), format);
    return found == formats.end() ? 0 : static_cast<int>(found - formats.begin());
}

// To the decimals given, without trailing zeros: "2.7", "44.444".
QString shortText(double value, int decimals)
{
    // For example, 444.4444 with 3 decimals gives "444.444", and 400 gives "400.000" and then
    // "400". Text without a dot is left alone, so a 0-decimal "400" keeps its zeros.
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.'))
        text.remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return text;
}

// "Pan control at row 0: 22.5 rows a frame; smooth at 400 or 444.444 px/s."
QString judderLine(const PanControl &pan, const RollSpeed &speed)
{
    QStringList smooth;
    // Each nearest smooth speed is listed with up to three decimals, joined with " or ".
    for (const SmoothSpeed &nearest : speed.nearest)
        smooth << shortText(nearest.vel, 3);
    return QStringLiteral("Pan control at row %1: %2 rows a frame; smooth at %3 px/s.")
        .arg(pan.v)
        .arg(shortText(speed.rowsPerFrame, 2), smooth.join(QStringLiteral(" or ")));
}

} // namespace

QString videoSizeCaption(const VideoSize &size, const ProjectSettings &settings)
{
    // The DVD caption always shows a width of 720; its height comes from the project settings
    // through frameHeight.
    if (size.isDvd())
        return QStringLiteral("DVD (720 × %1)").arg(frameHeight(settings));
    // The name follows the height: 2160 and up is 4K UHD, 1080 to 2159 is Full HD, and anything
    // lower is HD. For example, 1280 × 720 reads "HD (1280 × 720)".
    const QString name = size.frame.height() >= 2160   ? QStringLiteral("4K UHD")
                         : size.frame.height() >= 1080 ? QStringLiteral("Full HD")
                                                       : QStringLiteral("HD");
    return QStringLiteral("%1 (%2 × %3)").arg(name).arg(size.frame.width()).arg(size.frame.height());
}

QString videoFormatCaption(DeliveryFormat format)
{
    // Only the captions after the first three go through translate with this context; the H.264,
    // ProRes 4444 and PNG captions stay as written.
    const char *const context = "VideoExportDialog";
    switch (format) {
    case DeliveryFormat::H264:
        return QStringLiteral("H.264 video (MP4)");
    case DeliveryFormat::ProRes4444:
        return QStringLiteral("ProRes 4444 video (MOV)");
    case DeliveryFormat::PngSequence:
        return QStringLiteral("PNG pictures, one per frame");
    case DeliveryFormat::Hevc:
        return QCoreApplication::translate(context, "HEVC Main 10 video (MP4 or MOV)");
    case DeliveryFormat::ProRes422:
        return QCoreApplication::translate(context, "ProRes 422 video (MOV)");
    case DeliveryFormat::ProRes422Hq:
        return QCoreApplication::translate(context, "ProRes 422 HQ video (MOV)");
    case DeliveryFormat::DnxhrLb:
        return QCoreApplication::translate(context, "DNxHR LB video (MXF or MOV)");
    case DeliveryFormat::DnxhrSq:
        return QCoreApplication::translate(context, "DNxHR SQ video (MXF or MOV)");
    case DeliveryFormat::DnxhrHq:
        return QCoreApplication::translate(context, "DNxHR HQ video (MXF or MOV)");
    case DeliveryFormat::DnxhrHqx:
        return QCoreApplication::translate(context, "DNxHR HQX video, 10-bit (MXF or MOV)");
    case DeliveryFormat::Dnxhr444:
        return QCoreApplication::translate(context, "DNxHR 444 video, 10-bit (MXF or MOV)");
    case DeliveryFormat::Ffv1:
        return QCoreApplication::translate(context, "FFV1 lossless video (MKV)");
    case DeliveryFormat::TiffSequence:
        return QCoreApplication::translate(context, "TIFF pictures, 16-bit, one per frame");
    case DeliveryFormat::DpxSequence:
        return QCoreApplication::translate(context, "DPX pictures, 10-bit, one per frame");
    case DeliveryFormat::ExrSequence:
        return QCoreApplication::translate(context, "OpenEXR pictures, linear half float, one per frame");
    }
    // A format without a case in the switch gets an empty caption.
    return QString();
}

VideoExportDialog::VideoExportDialog(const CreditsModel &model, QWidget *parent,
                                     std::vector<DeliveryPreset> presets, SavePreset savePreset)
    : QDialog(parent), m_model(model), m_presets(std::move(presets)), m_savePreset(std::move(savePreset)),
      m_base(deliveryOf(model.settings)), m_preset(new QComboBox(this)), m_format(new QComboBox(this)),
      m_quality(new QSpinBox(this)),
      m_transparent(new QCheckBox(QStringLiteral("&Transparent background"), this)),
      m_interlaced(new QCheckBox(tr("&Interlaced"), this)), m_size(new QComboBox(this)),
      m_rate(new QComboBox(this)), m_judder(new QLabel(this))
{
    setObjectName(QStringLiteral("VideoExportForm"));
    setWindowTitle(QStringLiteral("Export Video"));
    // initial and m_base start as the same project delivery. m_base later follows presets, while
    // initial only sets the first state of the controls.
    const Delivery initial = deliveryOf(model.settings);

    m_preset->setObjectName(QStringLiteral("cbxPreset"));
    // Row 0 is Custom and carries no data. Each preset row carries its name as data, which
    // showPreset and saveAsPreset look up with findData.
    m_preset->addItem(tr("Custom"));
    for (const DeliveryPreset &preset : m_presets)
        m_preset->addItem(preset.name, preset.name);
    m_preset->setToolTip(tr(" A delivery by name: chooses the format, size, rate and background below "));

    m_format->setObjectName(QStringLiteral("cbxVideoFormat"));
    for (DeliveryFormat format : deliveryFormats())
        m_format->addItem(videoFormatCaption(format));
    m_format->setCurrentIndex(indexOf(initial.format));

    m_quality->setObjectName(QStringLiteral("txtQuality"));
    m_quality->setRange(Delivery::lowestCrf, Delivery::highestCrf);
    m_quality->setValue(initial.crf);
    m_quality->setToolTip(QStringLiteral(" The constant rate factor of H.264: 18 looks like the frames, "
                                         "lower is better and larger, 0 is lossless "));
    m_quality->setWhatsThis(tr("Also the constant rate factor of HEVC."));

    m_transparent->setObjectName(QStringLiteral("chkTransparent"));
    m_transparent->setChecked(initial.transparent);
    m_transparent->setToolTip(tr(" Leaves the page background out, to lay the roll over other "
                                 "pictures; ProRes 4444, FFV1, PNG, TIFF and OpenEXR only "));

    m_interlaced->setObjectName(QStringLiteral("chkInterlaced"));
    m_interlaced->setChecked(initial.interlaced);
    m_interlaced->setToolTip(
        tr(" Two fields a frame, each sampled at its own time, for broadcast: Full HD or "
           "the DVD frame at 25 or 29.97 frames a second, H.264 or ProRes "));

    m_size->setObjectName(QStringLiteral("cbxVideoSize"));
    for (const VideoSize &size : videoSizes())
        m_size->addItem(videoSizeCaption(size, model.settings), size.key);
    // An unknown size key makes findData return -1, and std::max turns that into the first size.
    m_size->setCurrentIndex(std::max(0, m_size->findData(initial.size.key)));
    m_size->setToolTip(QStringLiteral(" Every size composes the page sharp at its own resolution: the DVD "
                                      "frame with the pixel shape of the project's format, the larger sizes "
                                      "with square pixels "));
    m_rate->setObjectName(QStringLiteral("cbxFrameRate"));
    m_rate->setToolTip(QStringLiteral(" Frames per second; the DVD frame keeps the rate of the project's "
                                      "video format "));
    m_judder->setObjectName(QStringLiteral("lblVideoJudder"));
    m_judder->setWordWrap(true);

    nameChoice(*m_preset, tr("Preset"));
    nameChoice(*m_format, tr("Format"));
    nameChoice(*m_size, tr("Frame size"));
    nameChoice(*m_rate, tr("Frame rate"));
    auto *form = new QFormLayout;
    form->addRow(tr("&Preset:"), m_preset);
    form->addRow(QStringLiteral("&Format:"), m_format);
    form->addRow(QStringLiteral("&Quality (CRF):"), m_quality);
    form->addRow(QString(), m_transparent);
    form->addRow(QStringLiteral("Frame &size:"), m_size);
    form->addRow(QStringLiteral("Frame &rate:"), m_rate);
    form->addRow(QString(), m_interlaced);
    form->addRow(m_judder);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // Without a save callback the dialog has no Save as Preset button.
    if (m_savePreset) {
        QPushButton *save = buttons->addButton(tr("Sa&ve as Preset..."), QDialogButtonBox::ActionRole);
        save->setObjectName(QStringLiteral("cmdSavePreset"));
        connect(save, &QPushButton::clicked, this, &VideoExportDialog::saveAsPreset);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The format handler is connected before its first call. followFormat and followSize then run
    // once by hand, to set the enabled states and fill the rate box.
    connect(m_format, &QComboBox::currentIndexChanged, this, &VideoExportDialog::followFormat);
    followFormat();
    followSize();
    // A delivery without a named rate keeps what followSize chose. Since no rate was chosen before
    // that first fill, that is the project's rate.
    if (initial.rate)
        m_rate->setCurrentIndex(std::max(0, m_rate->findData(initial.rate->key)));
    // The size and rate handlers are connected only after the first fill and choice, so setting up
    // does not trigger them; showJudder then runs once by hand.
    connect(m_size, &QComboBox::currentIndexChanged, this, &VideoExportDialog::followSize);
    connect(m_rate, &QComboBox::currentIndexChanged, this, &VideoExportDialog::showJudder);
    showJudder();
    // Every change of a control re-runs showPreset, so the preset box follows the values. These
    // connections come after the controls hold their first values.
    for (QComboBox *choice : {m_format, m_size, m_rate})
        connect(choice, &QComboBox::currentIndexChanged, this, &VideoExportDialog::showPreset);
    connect(m_quality, &QSpinBox::valueChanged, this, &VideoExportDialog::showPreset);
    connect(m_transparent, &QCheckBox::toggled, this, &VideoExportDialog::showPreset);
    connect(m_interlaced, &QCheckBox::toggled, this, &VideoExportDialog::showPreset);
    connect(m_interlaced, &QCheckBox::toggled, this, &VideoExportDialog::showJudder);
    showPreset();
    // activated fires only on a user choice, so the index changes made in showPreset never apply a
    // preset.
    connect(m_preset, &QComboBox::activated, this, &VideoExportDialog::applyPreset);
}

// The controls set to show a delivery.
void VideoExportDialog::showDelivery(const Delivery &delivery)
{
    // Setting the format and the size here fires their handlers, which refresh the enabled states
    // and refill the rates before the rate is chosen below.
    m_format->setCurrentIndex(indexOf(delivery.format));
    m_quality->setValue(delivery.crf);
    m_transparent->setChecked(delivery.transparent);
    m_interlaced->setChecked(delivery.interlaced);
    m_size->setCurrentIndex(std::max(0, m_size->findData(delivery.size.key)));
    // deliveryRate resolves the delivery's rate against the project settings, giving a key to look
    // up in the refilled rate box.
    const VideoRate rate = deliveryRate(delivery, m_model.settings);
    m_rate->setCurrentIndex(std::max(0, m_rate->findData(rate.key)));
}

void VideoExportDialog::applyPreset()
{
    // When presetNamed finds no preset for the row's data, the controls keep their values and only
    // showPreset runs.
    const std::optional<DeliveryPreset> preset = presetNamed(m_preset->currentData().toString(), m_presets);
    if (preset) {
        // m_base takes the preset's delivery first, so the fields the dialog does not show come
        // from the preset in delivery().
        m_base = preset->delivery;
        showDelivery(preset->delivery);
    }
    showPreset();
}

void VideoExportDialog::saveAsPreset()
{
    // The callback asks for a name and writes the settings. On a cancel or a failure nothing comes
    // back, and the dialog stays as it is.
    const std::optional<DeliveryPreset> saved = m_savePreset(delivery());
    if (!saved)
        return;
    // Names match without regard to case, so saving "Web" over an existing "web" replaces that
    // preset and renames its row.
    const auto same =
        std::find_if(m_presets.begin(), m_presets.end(), [&saved](const DeliveryPreset &preset) {
            return preset.name.compare(saved->name, Qt::CaseInsensitive) == 0;
        });
    if (same != m_presets.end()) {
        // The row is looked up by the old name before *same is overwritten.
        const int row = m_preset->findData(same->name);
        *same = *saved;
        m_preset->setItemText(row, saved->name);
        m_preset->setItemData(row, saved->name);
    } else {
        m_presets.push_back(*saved);
        m_preset->addItem(saved->name, saved->name);
    }
    // m_base becomes the saved delivery, and showPreset then finds it among m_presets and selects
    // its row.
    m_base = saved->delivery;
    showPreset();
}

// The preset the controls show, or Custom.
void VideoExportDialog::showPreset()
{
    // presetOf compares the whole delivery from the controls with the known presets; when none
    // matches, the box shows Custom at row 0.
    const std::optional<DeliveryPreset> preset = presetOf(delivery(), m_presets);
    // Blocked so this index change emits no signal from the preset box.
    const QSignalBlocker blocker(m_preset);
    m_preset->setCurrentIndex(preset ? std::max(0, m_preset->findData(preset->name)) : 0);
}

// The rates of the size, keeping the one chosen where the size offers it.
void VideoExportDialog::followSize()
{
    // The chosen key is kept before clear() empties the box.
    const QString chosen = m_rate->currentData().toString();
    // Blocked while the box is refilled, so the rate handlers do not run for each passing index;
    // showJudder is called once at the end.
    const QSignalBlocker blocker(m_rate);
    m_rate->clear();
    const VideoSize size = delivery().size;
    for (const VideoRate &rate : videoRatesFor(size, m_model.settings))
        m_rate->addItem(QStringLiteral("%1 frames a second").arg(rate.key), rate.key);
    const int kept = m_rate->findData(chosen);
    // For example, a chosen 50 that the new size still offers stays chosen. If the size lacks it,
    // the project's rate is chosen, or row 0 when that is missing too.
    m_rate->setCurrentIndex(
        kept >= 0 ? kept : std::max(0, m_rate->findData(projectVideoRate(m_model.settings).key)));
    // For the DVD frame the box is disabled, and delivery() does not read the rate box.
    m_rate->setEnabled(!size.isDvd());
    showJudder();
}

void VideoExportDialog::showJudder()
{
    // The interlace box is enabled only where offersInterlace allows it for the current delivery,
    // and delivery() reads the box only then.
    m_interlaced->setEnabled(offersInterlace(delivery(), m_model.settings));
    const RollTiming timing = deliveryTiming(delivery(), m_model.settings);
    QStringList lines;
    int uneven = 0;
    // Pan controls are taken in the model's row order. Hidden ones, and ones that move smoothly at
    // this timing, are skipped.
    for (int slot : orderedSlots(m_model, EntityKind::PanControl)) {
        const PanControl &pan = m_model.panControls[slot];
        const RollSpeed speed = rollSpeed(pan.vel, timing);
        if (pan.hide || speed.smooth)
            continue;
        // uneven counts every juddering control, but only the first three get a line. Five
        // juddering controls give three lines and "2 more pan controls judder."
        if (++uneven <= listedPanControls)
            lines << judderLine(pan, speed);
    }
    if (uneven > listedPanControls)
        lines << QStringLiteral("%1 more pan controls judder.").arg(uneven - listedPanControls);
    // With no juddering control, the label shows a single line saying so.
    m_judder->setText(lines.isEmpty() ? QStringLiteral("Every pan control moves the frames by whole rows.")
                                      : lines.join(QLatin1Char('\n')));
}

void VideoExportDialog::followFormat()
{
    const DeliveryFormatFacts &facts = formatFacts(delivery().format);
    // Quality is enabled only for formats with a rate factor, and transparency only for formats
    // with alpha; disabled boxes keep their values.
    m_quality->setEnabled(facts.rateFactor);
    m_transparent->setEnabled(facts.alpha);
    // The interlace box and the judder text depend on the whole delivery, so they are refreshed.
    showJudder();
}

Delivery VideoExportDialog::delivery() const
{
    // What the dialog does not show of the project's delivery (or of the preset chosen)
    // stays as it was.
    Delivery chosen = m_base;
    // The format row maps back through deliveryFormats(), in the same order indexOf uses; a row of
    // -1 reads as 0.
    chosen.format = deliveryFormats().at(static_cast<std::size_t>(std::max(0, m_format->currentIndex())));
    // The quality value is taken even for formats without a rate factor, where it holds the
    // disabled box's value.
    chosen.crf = m_quality->value();
    // Transparency is read only for formats that carry alpha; otherwise the base value stays.
    if (formatCarriesAlpha(chosen.format))
        chosen.transparent = m_transparent->isChecked();
    // An unknown size key gives a default VideoSize, which withSize applies to the delivery.
    chosen = withSize(chosen, videoSizeOfKey(m_size->currentData().toString()).value_or(VideoSize{}));
    // For the DVD frame the base rate is left untouched, since the rate box is disabled.
    if (!chosen.size.isDvd()) {
        const std::optional<VideoRate> rate = videoRateOfKey(m_rate->currentData().toString());
        // The project's own rate stays unnamed, so that it follows a change of the video format.
        const bool projectRate = rate == projectVideoRate(m_model.settings) && !m_base.rate;
        chosen.rate = projectRate ? std::nullopt : rate;
    }
    // Interlace is read only when the chosen delivery offers it; otherwise the base setting stays.
    if (offersInterlace(chosen, m_model.settings))
        chosen.interlaced = m_interlaced->isChecked();
    return chosen;
}

} // namespace quillaby
