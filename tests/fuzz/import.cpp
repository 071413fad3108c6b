// The credits import on any bytes: the table is read or refused, and never
// crashes. What is planned fits the page and the project's tables, measures
// as the composition measures it, and goes back out of the model without a trace.

#include "FuzzSupport.h"

#include "document/Edits.h"
#include "document/ProjectDocument.h"
#include "import/CreditsImport.h"
#include "render/Composer.h"
#include "render/TextFonts.h"

using namespace quillaby;
using namespace quillaby::fuzz;

namespace {

// A project that already has one of the three text modes.
CreditsModel projectWithAHeadingMode()
{
    CreditsModel model;
    TextMode heading = standardCreditMode(CreditPart::Heading, QStringLiteral("Heading"), Background::Black);
    model.textModes.store(1, heading);
    return model;
}

void checkPlan(const ImportPlan &plan, const ImportOptions &options)
{
    if (plan.layout.top != options.start || plan.layout.bottom < plan.layout.top ||
        plan.layout.bottom > largestModelHeight)
        fail("the credits lie outside the page");
    for (const LaidOutField &field : plan.layout.fields) {
        if (field.v < plan.layout.top || field.v > plan.layout.bottom ||
            field.v > ImportOptions::largestStart)
            fail("a text field lies outside the credits");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto read = readCsv(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const auto *table = std::get_if<CsvTable>(&read);
    if (!table)
        return 0;
    ImportOptions options;
    options.columns = guessColumns(table->rows.empty() ? QStringList() : table->rows.front());
    options.start = size % 200;
    CreditsModel model = projectWithAHeadingMode();
    FontCache fonts;
    const auto planned = planImport(model, readCreditList(*table, options.columns), options, fonts);
    const auto *plan = std::get_if<ImportPlan>(&planned);
    if (!plan)
        return 0;
    checkPlan(*plan, options);

    ProjectDocument document;
    document.open(model, QString());
    document.apply(importCreditsEdit(document.model(), *plan));
    if (document.model().liveCount(EntityKind::TextField) != static_cast<int>(plan->layout.fields.size()))
        fail("the import did not add every text field");
    // Printer mode without a page measures only.
    Composer composer(document.model());
    if (composer.compose(ComposeOptions::outline(nullptr)).modelHeight != plan->layout.bottom)
        fail("the composition measures the credits otherwise than the import");
    document.undo();
    if (document.model().liveCount(EntityKind::TextField) != 0 ||
        document.model().liveCount(EntityKind::TextMode) != 1)
        fail("an import taken back left something behind");
    return 0;
}
