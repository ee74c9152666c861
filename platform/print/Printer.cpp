// The printer: pages drawn on a canvas and written as a PDF file through cairo.
#include "platform/print/Printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cerrno>
#include <utility>

#include "platform/gfx/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SafeFile.h"
#include "platform/rtl/Paths.h"

namespace print {

namespace {

// 72 points per inch over 254 tenths of a millimetre per inch: the default A4 width of 2100
// becomes about 595.3 points.
constexpr double PointsPerTenthMm = 72.0 / 254.0;

// The product goes through long long so large values cannot overflow int, and the division
// truncates: 2100 × 300 / 254 = 2480.3, giving 2480 pixels.
int TenthMmToPixels(int v) { return static_cast<int>(static_cast<long long>(v) * TPrinter::Resolution / 254); }

}  // namespace

// One open document: the safe writer receiving the PDF bytes, the surface and its canvas.
struct TPrinter::TJob {
    rtl::TSafeFileWriter Writer;
    cairo_surface_t* Surface = nullptr;
    std::unique_ptr<gfx::TCanvas> Canvas;
    std::string WriteError;  // the first failure of the byte stream, raised at EndDoc

    // The canvas was made over the surface, so it is released before the surface is destroyed.
    ~TJob()
    {
        Canvas.reset();
        if (Surface) cairo_surface_destroy(Surface);
    }

    // cairo calls this for every chunk of PDF output. An exception cannot cross cairo's C
    // callback, so a writer failure is caught, kept as text and reported as a cairo write error.
    // After the first failure, later chunks are refused without touching the writer.
    static cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length)
    {
        auto* job = static_cast<TJob*>(closure);
        if (!job->WriteError.empty()) return CAIRO_STATUS_WRITE_ERROR;
        try {
            job->Writer.Write(data, length);
        } catch (const rtl::Exception& e) {
            job->WriteError = e.Message();
            return CAIRO_STATUS_WRITE_ERROR;
        }
        return CAIRO_STATUS_SUCCESS;
    }
};

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() { Abort(); }

// Setting the same orientation while printing is allowed; only an actual change raises.
void TPrinter::SetOrientation(TPrintOrientation v)
{
    if (Printing() && v != FOrientation) throw rtl::EPrinter("Cannot change the orientation while printing");
    FOrientation = v;
}

// The size is validated before the printing check, so a bad size raises EPrinter with "Invalid
// paper size" even mid-job.
void TPrinter::SetPaperSize(rtl::TSize v)
{
    if (v.cx <= 0 || v.cy <= 0) throw rtl::EPrinter("Invalid paper size");
    if (Printing()) throw rtl::EPrinter("Cannot change the paper size while printing");
    FPaper = v;
}

void TPrinter::SetMargins(const rtl::TRect& v)
{
    if (Printing()) throw rtl::EPrinter("Cannot change the margins while printing");
    FMargins = v;
}

rtl::TSize TPrinter::OrientedPaper() const
{
    // Landscape swaps the sides: 2100 × 2970 becomes 2970 × 2100.
    return FOrientation == poPortrait ? FPaper : rtl::TSize{FPaper.cy, FPaper.cx};
}

rtl::TRect TPrinter::OrientedMargins() const
{
    // Turning the sheet a quarter to the left: the old top margin becomes the left one.
    if (FOrientation == poPortrait) return FMargins;
    // With the default {64, 64, 63, 63} as (Left, Top, Right, Bottom), landscape gives {64, 63,
    // 63, 64}.
    return {FMargins.Top, FMargins.Right, FMargins.Bottom, FMargins.Left};
}

int TPrinter::PageWidth() const
{
    const rtl::TRect m = OrientedMargins();
    // Default A4 portrait: 2100 − 64 − 63 = 1973 tenths, which is 1973 × 300 / 254 = 2330 pixels.
    // The height is 2970 − 127 = 2843, which is 3357 pixels.
    return TenthMmToPixels(OrientedPaper().cx - m.Left - m.Right);
}

int TPrinter::PageHeight() const
{
    const rtl::TRect m = OrientedMargins();
    return TenthMmToPixels(OrientedPaper().cy - m.Top - m.Bottom);
}

void TPrinter::BeginDoc()
{
    if (Printing()) throw rtl::EPrinter("Printing in progress");
    if (FFileName.empty()) throw rtl::EPrinter("No printer file name set");
    // The job is built locally and moved into FJob only at the end, so any failure on the way
    // leaves Printing() false.
    auto job = std::make_unique<TJob>();
    // The writer is opened before the surface exists, so a file that cannot be created raises
    // before any cairo state is made.
    job->Writer.Open(FFileName);
    const rtl::TSize paper = OrientedPaper();
    job->Surface = cairo_pdf_surface_create_for_stream(&TJob::WriteBytes, job.get(), paper.cx * PointsPerTenthMm,
                                                       paper.cy * PointsPerTenthMm);
    if (!FTitle.empty()) cairo_pdf_surface_set_metadata(job->Surface, CAIRO_PDF_METADATA_TITLE, FTitle.c_str());
    // Canvas units are printer pixels: the device scale turns them into PDF points.
    const double scale = 72.0 / Resolution;
    // 72 / 300 = 0.24: one canvas pixel is 0.24 PDF point.
    cairo_surface_set_device_scale(job->Surface, scale, scale);
    const rtl::TRect m = OrientedMargins();
    // The offset is in points and moves the canvas origin to the margin corner: 64 tenths is about
    // 18.1 points.
    cairo_surface_set_device_offset(job->Surface, m.Left * PointsPerTenthMm, m.Top * PointsPerTenthMm);
    job->Canvas = std::make_unique<gfx::TCanvas>(job->Surface, PageWidth(), PageHeight());
    FJob = std::move(job);
    FPageNumber = 1;
}

void TPrinter::NewPage()
{
    if (!Printing()) throw rtl::EPrinter("Printer is not currently printing");
    // Emits the finished sheet and starts a blank one on the same surface and canvas.
    cairo_show_page(FJob->Canvas->Handle());
    ++FPageNumber;
}

void TPrinter::EndDoc()
{
    if (!Printing()) throw rtl::EPrinter("Printer is not currently printing");
    // FJob is emptied first, so the printer is idle even when EndDoc raises, and the job is freed
    // on every exit.
    std::unique_ptr<TJob> job = std::move(FJob);
    FPageNumber = 0;
    job->Canvas.reset();
    // Finishing flushes the remaining PDF bytes through WriteBytes, so the status and any write
    // error are read only afterwards.
    cairo_surface_finish(job->Surface);
    const cairo_status_t status = cairo_surface_status(job->Surface);
    // A writer failure is reported with the writer's own message in preference to cairo's generic
    // status.
    if (!job->WriteError.empty()) {
        job->Writer.Discard();
        throw rtl::EInOutError(job->WriteError, EIO);
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        job->Writer.Discard();
        throw rtl::EInOutError("Cannot write " + rtl::DisplayPath(FFileName) + ": " + cairo_status_to_string(status),
                               EIO);
    }
    // Only this path puts the new file in place.
    job->Writer.Commit();
}

void TPrinter::Abort()
{
    if (!Printing()) return;
    std::unique_ptr<TJob> job = std::move(FJob);
    FPageNumber = 0;
    job->WriteError = "aborted";  // the surface's last flush writes nothing
    // The job is destroyed on return; any output the surface flushes then is refused by
    // WriteBytes.
    job->Writer.Discard();
}

gfx::TCanvas& TPrinter::Canvas()
{
    if (!Printing()) throw rtl::EPrinter("Printer is not currently printing");
    return *FJob->Canvas;
}

TPrinter& Printer()
{
    // A function-local static, built on the first call; at program exit its destructor aborts any
    // open document.
    static TPrinter printer;
    return printer;
}

}  // namespace print
