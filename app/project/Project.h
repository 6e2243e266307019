// The open project: its scalar settings, its tables and the modified flag. The main
// window owns one; input windows edit it through a reference that stays valid when
// another project is opened (the contents are replaced, not the object).
#pragma once

#include "DataUnit.h"
#include "ProjectTables.h"

#include <QObject>

#include <memory>

namespace veldo {

class TProject final : public QObject {
    Q_OBJECT
public:
    TProject();
    ~TProject() override;

    TProgramData& Data() { return data_; }
    const TProgramData& Data() const { return data_; }
    TProjectTables& Tables() const { return *tables_; }

    // Replaces the contents by a project read or created elsewhere; without tables
    // the present ones stay.
    void Install(TProgramData data, std::unique_ptr<TProjectTables> tables);

    // The modified flag, or true when any grid table reports a change.
    bool IsModified() const { return modified_ || tables_->IsChanged(); }
    // Setting true announces the change once (Changed) until the project is marked
    // unmodified again; setting false also clears the change state of every table
    // and announces it (MarkedUnmodified).
    void SetModified(bool value);

signals:
    // The project became modified after being unmodified.
    void Changed();
    // The project as it is now counts as unchanged (after a save, an open, a new project).
    void MarkedUnmodified();

private:
    TProgramData data_;
    std::unique_ptr<TProjectTables> tables_;
    bool modified_ = false;
    bool announced_ = false;
};

} // namespace veldo
