// housetool render of report pages into a PDF, beside the plan view's PNG form, and the house state it prints.
#pragma once

#include <string>
#include <vector>

// Whether the render arguments ask for report pages (an output ending in .pdf, or --sampler).
bool IsReportRender(const std::vector<std::string>& args);
// With the Qt application running: render FILE.kzm OUT.pdf --kinds LIST [--plan N] [--stored-settings] | render
// --sampler OUT.pdf
int RenderReport(const std::vector<std::string>& args);
