// Every text the program shows in a message box or as a validation message, kept
// in one list so that the help can be checked against it. A text's fixed parts
// stand as they are shown; %1, %2 ... mark the values filled in when it is shown,
// and "\r" starts a new line of the box.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string>

namespace veldo {

// Each enumerator's value is its index in MessageCatalogue, and Count, the last, gives the array's
// size. A new message therefore needs its enumerator and its row at the same position, or the
// static_assert below stops the build. The group comments only sort the values.
enum class TMsg {
    // Numeric entry fields, numeric drop-down fields and table cells.
    EntryValidInteger,
    // Texts without a placeholder, like this one, come back unchanged from Msg called with no
    // values.
    EntryInteger,
    // %1 is the bound. This text and the next two end without a full stop, so the value filled in
    // ends the sentence.
    EntryAbove,
    EntryAtLeast,
    EntryAtMost,
    // %1 stands on the line after the colon, since "\r" starts a new line of the box.
    EntryNotEvaluated,
    EntryBlank,
    ValueInteger,
    EntryBetween,
    // %1 is the smallest magnitude other than 0 that is allowed; 0 itself passes.
    EntryTooSmall,
    // Reasons an expression could not be evaluated.
    EvalBlank,
    EvalParentheses,
    EvalInvalidExpression,
    EvalInvalidCharacters,
    EvalInvalidHex,
    EvalFactorial,
    EvalDivisionByZero,
    EvalNotValid,
    EvalMissingOperator,
    // Reading text files.
    FileNotFound,
    FileAccessDenied,
    FileReadError,
    // %3 stands on its own line below the line and item numbers in %1 and %2.
    ErrorOnLine,
    NotProjectFile,
    // %1 and %2 each begin a new line. The 64 MB in the text is fixed wording, not a value filled
    // in.
    FileTooLarge,
    FileNotRegular,
    // Input windows.
    ModulusCheck,
    StickupNegative,
    // A question; %1 is the row.
    DeleteLayerQuestion,
    EndBearingFactorCheck,
    NoSections,
    CptFileMissing,
    CptFileNotNamed,
    CptReadError,
    // The placeholders appear in the order %2, %1, %3. arg fills them by number, not by place, so
    // the first value still goes to %1 on the line after the first break, and the second to the
    // units named first.
    CptUnitsConverted,
    // Project files.
    SaveChanges,
    SavingError,
    LayerWithoutProperties,
    // Starts in lower case and has no full stop.
    ProjectWouldBeReplaced,
    // %1 and %2 share one line, split by ": ".
    GrlweapNotWritten,
    FolderNotWritable,
    SaveInterrupted,
    ProjectOpenElsewhere,
    // A question, with %1 at the very start of the text.
    ProjectChangedOutside,
    // The analysis run.
    RunTaperAngle,
    RunModulus,
    // %2 stands alone on the middle line.
    RunRemoldedStrength,
    RunEndBearingFactor,
    RunTotalLength,
    RunLayerAboveGround,
    // Four values: layer numbers in %1 and %3, depths in %2 and %4.
    RunLayerOrder,
    RunUnitWeight,
    // A question rather than a stop. It takes three values, with %3 the depth where the results
    // end.
    RunTipNotInTables,
    RunFrictionAngle,
    RunConeResistance,
    // Also a question; %2 names what gets the zero end bearing.
    RunNqMissing,
    // The limit of 500 increments is fixed wording; %1, %2 and %3 are the values.
    RunIncrement,
    RunSectionArea,
    RunSectionDistance,
    // These three start in lower case, have no placeholder and end with a full stop.
    MethodIcpMtd,
    MethodFugro,
    MethodUwa,
    HandOverError,
    Reinitialize,
    InitializeFailed,
    // %1 is the symbol's name after "undefined symbol: ".
    EntryNotExported,
    Completed,
    // This text and the next two end with a colon, so whatever is shown with them comes after it.
    CannotStart,
    StoppedOnCheck,
    FilesFailed,
    // %1 follows the colon.
    NoReport,
    PathTooLong,
    PathControlCharacter,
    PlotFileError,
    // Plots, printing and export.
    LineNeedsName,
    NotEnoughMemory,
    // Its two values are split by "\n"; it is the only text here that does not use "\r" for a new
    // line.
    PrinterError,
    PrinterNotOpened,
    FileNotWritten,
    FileNotCompleted,
    BitmapNotWritten,
    PictureNotEncoded,
    // A question; %1 is the workbook.
    WorkbookExists,
    WorkbookNotWritten,
    WorkbookWritten,
    // Settings, editor, help and update check.
    SettingsUnreadable,
    SettingsNotRegular,
    // The only settings text with one value, since nothing was moved.
    SettingsNotRegularInPlace,
    EditorError,
    HelpFileMissing,
    DocumentNotOpened,
    UpdateHostMissing,
    PageNotOpened,
    LaunchNotStarted,
    // %1 is what was launched, %2 the exit code.
    LaunchExitCode,
    LaunchCrashed,
    // %3 follows the exit code. The four texts below it start in lower case without a full stop.
    OpenerExitCode,
    OpenerWrongArguments,
    OpenerFileNotFound,
    OpenerNoApplication,
    OpenerApplicationFailed,
    EditorChosenWhere,
    // Not a message: it only counts the values before it and has no row.
    Count
};

// One catalogue row. Keeping the id next to the text lets the compile-time check compare each row
// with its index.
struct TMessageEntry {
    TMsg id;
    // A UTF-16 string literal, read by MessageText through QString::fromUtf16 up to its
    // terminating zero.
    const char16_t* text;
};

// The size comes from Count. Fewer rows than Count leave the rest value-initialised, with id 0 and
// a null text, so the id check fails at index 1 or above. More rows than Count do not compile.
inline constexpr std::array<TMessageEntry, static_cast<std::size_t>(TMsg::Count)> MessageCatalogue{{
    {TMsg::EntryValidInteger, u"Entry must be a valid integer."},
    {TMsg::EntryInteger, u"Entry must be an integer."},
    {TMsg::EntryAbove, u"Entry must be greater than %1"},
    {TMsg::EntryAtLeast, u"Entry must be greater than or equal to %1"},
    {TMsg::EntryAtMost, u"Entry must be less than or equal to %1"},
    {TMsg::EntryNotEvaluated, u"Entry could not be evaluated:\r%1"},
    {TMsg::EntryBlank, u"Entry cannot be blank."},
    {TMsg::ValueInteger, u"Value must be an integer."},
    {TMsg::EntryBetween, u"Entry must be between %1 and %2."},
    {TMsg::EntryTooSmall, u"Entry must be 0 or at least %1 in magnitude."},
    {TMsg::EvalBlank, u"entry cannot be blank"},
    {TMsg::EvalParentheses, u"() (parentheses) do not match"},
    {TMsg::EvalInvalidExpression, u"invalid expression"},
    {TMsg::EvalInvalidCharacters, u"invalid character(s) in expression"},
    {TMsg::EvalInvalidHex, u"invalid use of $ (hex function)"},
    {TMsg::EvalFactorial, u"! (factoral) applicable to integers only"},
    {TMsg::EvalDivisionByZero, u"division by zero"},
    {TMsg::EvalNotValid, u"result is not a valid number"},
    {TMsg::EvalMissingOperator, u"missing operator"},
    {TMsg::FileNotFound, u"File not found"},
    {TMsg::FileAccessDenied, u"File access denied"},
    {TMsg::FileReadError, u"Read error"},
    {TMsg::ErrorOnLine, u"Error on Line %1 Item %2\r%3"},
    {TMsg::NotProjectFile, u"The file is not a VELDO 2015 project file."},
    {TMsg::FileTooLarge, u"The file is too large to be read:\r%1\r%2 bytes (at most 64 MB)"},
    {TMsg::FileNotRegular, u"The file cannot be read:\r%1\rIt is not a regular file (a pipe, a device or the like)."},
    {TMsg::ModulusCheck, u"Modulus of Elasticity should be greater than zero.\rPlease check"},
    {TMsg::StickupNegative, u"Pile Stickup Length should be a positive number\rIt will be set as 0"},
    {TMsg::DeleteLayerQuestion, u"Do you want to delete soil layer in row %1"},
    {TMsg::EndBearingFactorCheck,
     u"Reduction/Resistance Factor on End Bearing for layer %1 should be greater than zero.\r"
     u"Please check"},
    {TMsg::NoSections, u"One or more Pile Types does not have any sections"},
    {TMsg::CptFileMissing, u"File %1 does not exist"},
    {TMsg::CptFileNotNamed, u"No CPT data file is named."},
    {TMsg::CptReadError, u"There was an error reading the input CPT file."},
    {TMsg::CptUnitsConverted,
     u"The CPT file is in %2 units:\r%1\rIts points were converted to the project's %3 units."},
    {TMsg::SaveChanges, u"Do you want to save any changes?"},
    {TMsg::SavingError, u"An error occurred during saving"},
    {TMsg::LayerWithoutProperties, u"Layer %1 has no soil properties"},
    {TMsg::ProjectWouldBeReplaced, u"the project file would be replaced by its CPT file"},
    {TMsg::GrlweapNotWritten, u"Cannot write the GRLWeap data file %1: %2"},
    {TMsg::FolderNotWritable, u"The project cannot be saved in its folder:\r%1\rPlease choose another folder."},
    {TMsg::SaveInterrupted,
     u"A save of this file was interrupted and left it missing; its earlier version was put back:\r%1"},
    {TMsg::ProjectOpenElsewhere, u"The project %1 is open in another VELDO 2015 window."},
    {TMsg::ProjectChangedOutside,
     u"%1 was changed outside the program since it was opened. Overwrite it with the project as shown?"},
    {TMsg::RunTaperAngle, u"Taper angle is large since it generates a negative diameter at tip of pile.\r"
                          u"Taper angle should be smaller than %1 degrees.\r"
                          u"Please check input data (Pile Material Window)"},
    {TMsg::RunModulus, u"Modulus of Elasticity should be greater than zero.\r"
                       u"Please check input data (Pile Material Window)"},
    {TMsg::RunRemoldedStrength, u"Remolded Shear Strength for layer %1 should be greater than zero \r"
                                u"%2\r"
                                u"Please check input data (Soils/Clay Window)"},
    {TMsg::RunEndBearingFactor,
     u"Reduction/Resistance Factor on End Bearing for layer %1 should be greater than zero.\r"
     u"Please check input data (Soils Window)"},
    {TMsg::RunTotalLength, u"Total length of the pile should be greater than zero.\r"
                           u"Please check input data (%1 Pile Properties Window)"},
    {TMsg::RunLayerAboveGround, u"Bottom of layer 1 (%1) should be deeper than the ground surface.\r"
                                u"Please check input data (Soil Layers Window)"},
    {TMsg::RunLayerOrder, u"Bottom of layer %1 (%2) should be deeper than the bottom of layer %3 (%4).\r"
                          u"Please check input data (Soil Layers Window)"},
    {TMsg::RunUnitWeight, u"Unit Weight for layer %1 should be greater than zero.\r"
                          u"Please check input data (Soils Window)"},
    {TMsg::RunTipNotInTables, u"The total length (%1) is not a whole multiple of the increment (%2): the results "
                              u"end at %3, above the pile tip. Run anyway? (The increment is set in the Control "
                              u"Options window.)"},
    {TMsg::RunFrictionAngle, u"Friction angle or SPT blow count for layer %1 should be greater than zero.\r"
                             u"Please check input data (Soils/%2 Window)"},
    {TMsg::RunConeResistance, u"%1 needs the cone resistance: layer %2 has no Qc and no blow count, and the CPT data "
                              u"holds no points.\r"
                              u"Please check input data (Soils/Sand Window or Data of Cone Penetration Test window)"},
    {TMsg::RunNqMissing, u"Nq is 0 in sand layer %1: the end bearing of %2 will be 0 there. Run anyway?"},
    {TMsg::RunIncrement, u"Length of each computation increment (%1) should be at least %2: the soil layers, down to "
                         u"%3, are divided into at most 500 increments.\r"
                         u"Please check input data (Control Options Window)"},
    {TMsg::RunSectionArea, u"Cross section area in row %1 of the area table should be greater than zero.\r"
                           u"Please check input data (Pile Material Window)"},
    {TMsg::RunSectionDistance, u"Distance from the pile head in row %1 of the area table (%2) should not be less than "
                               u"in row %3 (%4).\r"
                               u"Please check input data (Pile Material Window)"},
    {TMsg::MethodIcpMtd, u"while using ICP/MTD Method."},
    {TMsg::MethodFugro, u"while using Fugro Method."},
    {TMsg::MethodUwa, u"while using UWA Method."},
    {TMsg::HandOverError, u"An error occurred while writing file names"},
    {TMsg::Reinitialize, u"Attempt to reinitialize DLL"},
    {TMsg::InitializeFailed, u"Attempt to initialize DLL failed"},
    {TMsg::EntryNotExported, u"undefined symbol: %1"},
    {TMsg::Completed, u"Computations are completed. Please, check output file for results or error messages."},
    {TMsg::CannotStart, u"The analysis cannot start:"},
    {TMsg::StoppedOnCheck, u"The analysis stopped on a check of the input:"},
    {TMsg::FilesFailed, u"The analysis could not read or write its files:"},
    {TMsg::NoReport, u"No report was written: %1"},
    {TMsg::PathTooLong, u"The path is longer than 255 bytes."},
    {TMsg::PathControlCharacter, u"The path holds a line break or another control character."},
    {TMsg::PlotFileError, u"An error occurred in running the main program."},
    {TMsg::LineNeedsName, u"The line must have a name!"},
    {TMsg::NotEnoughMemory, u"There is not enough memory to complete this task."},
    {TMsg::PrinterError, u"Error in %1\n%2"},
    {TMsg::PrinterNotOpened, u"The printer could not be opened."},
    {TMsg::FileNotWritten, u"The file could not be written:\r%1\r%2"},
    {TMsg::FileNotCompleted, u"The file was not completed."},
    {TMsg::BitmapNotWritten, u"The bitmap could not be written:\r%1\r%2"},
    {TMsg::PictureNotEncoded, u"The picture could not be encoded."},
    {TMsg::WorkbookExists, u"The workbook %1 exists. Replace it?"},
    {TMsg::WorkbookNotWritten, u"The workbook could not be written:\r%1\r%2"},
    {TMsg::WorkbookWritten, u"The workbook was written to %1."},
    {TMsg::SettingsUnreadable,
     u"The settings file could not be read:\r%1\rIt is kept as %2; the program starts with new settings."},
    {TMsg::SettingsNotRegular,
     u"The settings file could not be read:\r%1\rIt is not a regular file (a pipe, a device or the like). It is kept "
     u"as %2; the program starts with new settings."},
    {TMsg::SettingsNotRegularInPlace,
     u"The settings file could not be read:\r%1\rIt is not a regular file (a pipe, a device or the like) and could "
     u"not be moved; the program starts with new settings, which are not saved."},
    {TMsg::EditorError, u"An error occurred in running the Word Processor"},
    {TMsg::HelpFileMissing, u"The help file was not found:\r%1"},
    {TMsg::DocumentNotOpened, u"The document \"%1\" could not be opened."},
    {TMsg::UpdateHostMissing, u"The address of the update check is not configured (setting \"Update Host\")."},
    {TMsg::PageNotOpened, u"The page \"%1\" could not be opened."},
    {TMsg::LaunchNotStarted, u"%1 could not be started: %2"},
    {TMsg::LaunchExitCode, u"%1 ended with exit code %2"},
    {TMsg::LaunchCrashed, u"%1 ended abnormally"},
    {TMsg::OpenerExitCode, u"%1 ended with exit code %2: %3"},
    {TMsg::OpenerWrongArguments, u"wrong arguments"},
    {TMsg::OpenerFileNotFound, u"the file was not found"},
    {TMsg::OpenerNoApplication, u"no application is set up to open this kind of file"},
    {TMsg::OpenerApplicationFailed, u"the application failed"},
    {TMsg::EditorChosenWhere, u"The text editor is chosen in Options > Control Options."},
}};

// The entries are listed in the order of TMsg.
constexpr bool CatalogueInOrder()
{
    // Compares each row's id as a number with its index: swapping the first two rows puts id 1 at
    // index 0, which returns false.
    for (std::size_t i = 0; i < MessageCatalogue.size(); ++i)
        if (static_cast<std::size_t>(MessageCatalogue[i].id) != i)
            return false;
    return true;
}
// Evaluated while compiling, so a row that is out of order or missing stops the build rather than
// showing the wrong text.
static_assert(CatalogueInOrder(), "MessageCatalogue must list every TMsg in order");

// The text with its placeholders.
inline QString MessageText(TMsg id) { return QString::fromUtf16(MessageCatalogue[static_cast<std::size_t>(id)].text); }

// The text with %1, %2 ... replaced by the values, in one pass (a value that holds
// "%2" stays as it is).
template <class... TValues> QString Msg(TMsg id, const TValues&... values)
{
    // With no values the text is returned as it stands, so its %1 markers are shown literally; arg
    // is never called with an empty pack.
    if constexpr (sizeof...(values) == 0)
        return MessageText(id);
    else
        return MessageText(id).arg(values...);
}

// The same for exceptions whose text is shown as it stands.
template <class... TValues> std::string MsgStd(TMsg id, const TValues&... values)
{
    // toStdString gives the text encoded as UTF-8.
    return Msg(id, values...).toStdString();
}

} // namespace veldo
