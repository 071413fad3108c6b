/*
 * Builds the simulation's control frame, with the start or end button, the progress box and the
 * preview button stacked top to bottom. The button's click is passed on as the frame's own clicked
 * signal. The same button serves both to start and to end a simulation, and only its caption
 * changes between the two.
 */
#include "SimulationFrame.h"

#include "ProgressBox.h"
#include "ui/ButtonNames.h"
#include "ui/editor/EditorWidgets.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace quillaby {

SimulationFrame::SimulationFrame(QWidget *parent)
    : QFrame(parent),
      m_button(pushButton(buttonNames::simulation, startCaption,
                          QStringLiteral(" Start a simulation from current vertical position "))),
      m_progress(new ProgressBox(this)),
      m_preview(pushButton(QStringLiteral("cmdPreview"), tr("Pre&view (F8)"),
                           tr(" Play the frames of the delivery as Export Video makes them ")))
{
    setObjectName(QStringLiteral("simulationFrame"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_button);
    layout->addWidget(m_progress);
    layout->addWidget(m_preview);
    // Owners connect to the frame's clicked rather than to the button, so the button itself stays
    // private to the frame.
    connect(m_button, &QPushButton::clicked, this, &SimulationFrame::clicked);
}

void SimulationFrame::showPlaying(bool playing)
{
    // Only the caption changes here; the button keeps its object name and tooltip in both states.
    m_button->setText(playing ? endCaption : startCaption);
}

} // namespace quillaby
