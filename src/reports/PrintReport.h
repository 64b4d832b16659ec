// The print run: the chosen page kinds in kind order as one job, each fitted to the printable area.
#pragma once

#include "reports/PageKind.h"
#include "reports/ReportDraw.h"

struct Document;
class PrintJob;
class Prompter;

// The fit of the reference area into a printable area of the given dots at dpi dots per inch (the horizontal dpi
// serves both directions): the tighter of the two ratios, the width's on a tie.
double PrintFit(int pageWidthDots, int pageHeightDots, int dpi);
// Device dots per millimetre of the fitted sheet.
double PrintScale(int dpi, double fit);

// Prints every kind 0..11 whose printPageFlag is set, in kind order, on one job: a new page between kinds, each
// kind's own sheets of PrintedPlan(plan) with their headers numbered through the job. printFit keeps the last kind's
// fit. Nothing chosen prints nothing; a job that cannot start or fails says so, naming the file or the printer and
// the system's reason where the job knows them, and is ended. Returns 1 when printed, 0 otherwise.
int PrintReport(Document& doc, int plan, PrintJob& job, Prompter& prompter);
// The same through the given page functions.
int PrintReport(Document& doc, int plan, PrintJob& job, Prompter& prompter, const PageRenderers& renderers);
