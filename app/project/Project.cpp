/*
 * Holds the project's contents, replaced in place, and its modified flag: Changed fires once per
 * run of modifications, and MarkedUnmodified fires on every clear.
 */
#include "Project.h"

namespace veldo {

TProject::TProject() : tables_(std::make_unique<TProjectTables>()) {}

TProject::~TProject() = default;

void TProject::Install(TProgramData data, std::unique_ptr<TProjectTables> tables)
{
    data_ = std::move(data);
    if (tables)
        tables_ = std::move(tables);
}

void TProject::SetModified(bool value)
{
    modified_ = value;
    if (value) {
        if (!announced_) {
            announced_ = true;
            emit Changed();
        }
        return;
    }
    // Re-arms Changed so the next modification announces again.
    announced_ = false;
    tables_->ResetChanged();
    emit MarkedUnmodified();
}

} // namespace veldo
