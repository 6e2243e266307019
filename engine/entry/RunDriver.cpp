/*
 * Runs one analysis from start to finish. RunEngine builds a fresh engine state and returns the
 * status that AXIAL_CAPACITY_MAIN leaves in it. AXIAL_CAPACITY_MAIN resets some state fields, then
 * calls prepareRun. prepareRun reads the hand-over, opens the plot and report files, writes the
 * headings, reads the project text and any CPT text, and applies the input checks. The computation
 * loop runs only when prepareRun returns true. A RunStop or standard exception becomes a message
 * on both console and report, and the common exit closes the files in a set order and settles the
 * final status.
 */
#include "RunDriver.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>

#include "HandOver.h"
#include "InputEcho.h"
#include "InputRead.h"
#include "MethodSequence.h"
#include "RecordReader.h"
#include "UnitLabels.h"

namespace veldo {

int RunEngine(int request)
{
    // Any request other than Analysis returns Stopped at once, before any state is built or any
    // file is touched.
    if (request != RunRequest::Analysis)
        return RunStatus::Stopped;
    try {
        auto S = std::make_unique<EngineState>();
        // The status starts as Completed. In AXIAL_CAPACITY_MAIN it is changed only to a stop's
        // own status or to Failed.
        S->STATUS = RunStatus::Completed;
        AXIAL_CAPACITY_MAIN(*S);
        return S->STATUS;
    } catch (...) {
        return RunStatus::Failed;
    }
}

void WRITE_BANNER(EngineState& S, TextOut& out)
{
    out.write("5X,73('=')");
    out.line();
    out.write("20X,'  VELDO for Windows, Version ',A12", {S.VERSION});
    out.line();
    out.write("20X,'   A Program for Analyzing the Axial Capacity '");
    out.write("20X,'   and Short-term Settlement of Driven Piles '");
    out.write("20X,'             under Axial Loading. '");
    out.line();
    out.write("5X,73('=')");
    out.line();
}

void WRITE_FILE_HEADER(EngineState& S)
{
    const SplitPath input = SplitFilePath(S.INPUT_PATH);
    S.report.write("5X,'Path to file locations      : ',A", {input.directory});
    S.report.write("5X,'Name of input data file     : ',A", {input.fileName});
    S.report.write("5X,'Name of output file         : ',A", {SplitFilePath(S.OUTPUT_PATH).fileName});
    S.report.write("5X,'Name of plot output file    : ',A", {SplitFilePath(S.PLOT_PATH).fileName});
    S.report.line();
}

namespace {

void writeMessage(EngineState& S, const std::vector<std::string>& lines)
{
    // Every line goes first to the console and then to the report, so both carry the same reason
    // for a stop.
    for (TextOut* out : {&S.console, &S.report})
        for (const std::string& l : lines)
            out->line(l);
}

// Removes a file the run wrote; a device or pipe at the path stays.
void removeRegularFile(const std::string& path)
{
    // The error_code overloads keep a missing file or a failed removal from throwing during the
    // common exit.
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec))
        std::filesystem::remove(path, ec);
}

void writeResultHeading(EngineState& S)
{
    S.report.line();
    S.report.line();
    S.report.line();
    S.report.line("1");
    S.report.write("10X,22('*')");
    S.report.write("10X,'* COMPUTATION RESULT *'");
    S.report.write("10X,22('*')");
}

// Steps up to the computation loop; false when the run stops at an input check.
bool prepareRun(EngineState& S, std::istream& consoleIn)
{
    READ_HAND_OVER(S, consoleIn);

    // Created (or emptied) at once, so an old file is never taken for fresh results.
    const std::string plotPath = TrimmedPath(S.PLOT_PATH);
    // A failed plot open is raised only after the report's headings are written, so its error
    // message lands in a report that exists.
    const bool plotOpen = S.plot.open(plotPath);
    S.plot.setOverflow(Overflow::Widen);

    WRITE_BANNER(S, S.console);
    const std::string reportPath = TrimmedPath(S.OUTPUT_PATH);
    if (!S.report.open(reportPath))
        throw RunStop(RunStatus::Failed,
                      FailureMessage("ERROR CREATING FILE " + reportPath, "THE REPORT CANNOT BE WRITTEN."));
    WRITE_BANNER(S, S.report);
    WRITE_FILE_HEADER(S);
    PRINT_DATE_TIME(S);
    if (!plotOpen)
        throw RunStop(RunStatus::Failed,
                      FailureMessage("ERROR CREATING FILE " + plotPath, "THE PLOT-DATA FILE CANNOT BE WRITTEN."));

    const std::string inputPath = TrimmedPath(S.INPUT_PATH);
    const std::string projectText = ReadWholeFile(inputPath);
    const std::string cptPath = TrimmedPath(S.CPT_PATH);
    const std::string cptText = cptPath.empty() ? std::string() : ReadWholeFile(cptPath);
    READ_PROJECT_TEXT(S, projectText, inputPath);
    SET_UNIT_LABELS(S);
    // Reset before the optional read, so a run without a CPT path keeps a count of zero.
    S.CPT_COUNT = 0;
    if (!cptPath.empty())
        READ_CPT_TEXT(S, cptText, cptPath);
    if (!SOIL_DEPTH_CHECK(S))
        return false;

    S.console.line();
    S.console.line();
    S.console.write("9X,'COMPUTATION IS PROCEEDING........'");
    INPUT_ECHO(S);
    writeResultHeading(S);
    // The result heading is written before this check, so a failed check leaves the heading as the
    // last section of the report.
    return SEGMENT_COUNT_CHECK(S);
}

} // namespace

void AXIAL_CAPACITY_MAIN(EngineState& S) { AXIAL_CAPACITY_MAIN(S, std::cin); }

void AXIAL_CAPACITY_MAIN(EngineState& S, std::istream& consoleIn)
{
    S.LOW_WEIGHT_DEPTH = 99999.0;
    S.TENSION_FACTOR = 1.0;
    S.INPUT_PATH = FixedText("ucheck", 255);
    S.GENERAL_ONCE = 0;
    S.console.attachConsole();
    try {
        if (prepareRun(S, consoleIn)) {
            S.PASS = 1;
            COMPUTATION_LOOP(S);
        }
    } catch (const RunStop& stop) {
        writeMessage(S, stop.lines());
        S.STATUS = stop.status();
    } catch (const std::exception& e) {
        writeMessage(S, FailureMessage("INTERNAL ERROR:", e.what()));
        S.STATUS = RunStatus::Failed;
    }
    // Common exit. The plot-data file closes first: a failure to write it is a stop
    // like any other, and its reason ends the report.
    S.plot.close();
    // Closing flushes pending plot data, so its state is tested only after close. A run that
    // already stopped or failed keeps its own reason.
    if (S.STATUS == RunStatus::Completed && !S.plot.good()) {
        const std::string indent(10, ' ');
        writeMessage(S, {"", "", indent + "ERROR WRITING FILE " + TrimmedPath(S.PLOT_PATH),
                         indent + "THE PLOT-DATA FILE IS INCOMPLETE."});
        S.STATUS = RunStatus::Failed;
    }
    S.report.close();
    S.console.close();
    if (S.report.writeFailed() || S.plot.writeFailed()) {
        // Cut files must not pass for results or for the reason of the stop.
        S.STATUS = RunStatus::Failed;
        // The plot file goes on either write failure. The report is removed only when its own
        // writes failed, so an intact report still explains the stop.
        removeRegularFile(TrimmedPath(S.PLOT_PATH));
        if (S.report.writeFailed())
            removeRegularFile(TrimmedPath(S.OUTPUT_PATH));
    } else if (S.STATUS != RunStatus::Completed) {
        // A stopped or failed run leaves an empty plot-data file.
        const std::string plotPath = TrimmedPath(S.PLOT_PATH);
        // Done only when a path is given and the open succeeds. A failure here leaves the status
        // unchanged.
        if (!plotPath.empty() && S.plot.open(plotPath))
            S.plot.close();
    }
}

} // namespace veldo
