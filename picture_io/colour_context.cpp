// Each block handed to Little CMS carries its size in front of it, so that
// freeing and growing it can give its bytes back to the budget.
#include "picture_io/colour_context.h"

#include <lcms2_plugin.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace korvane {
namespace {

struct alignas(std::max_align_t) BlockHeader {
    size_t size = 0;
};

// What is left of a context's budget. The pixels are converted on several
// threads, so it is counted atomically.
struct Budget {
    std::atomic<size_t> left{colourMemoryBudget};
};

Budget& BudgetOf(cmsContext context)
{
    return *static_cast<Budget*>(cmsGetContextUserData(context));
}

bool Take(Budget& budget, size_t size)
{
    size_t left = budget.left.load();
    do {
        if (size > left)
            return false;
    } while (!budget.left.compare_exchange_weak(left, left - size));
    return true;
}

void* BudgetMalloc(cmsContext context, cmsUInt32Number size)
{
    Budget& budget = BudgetOf(context);
    if (!Take(budget, size))
        return nullptr;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (header == nullptr) {
        budget.left += size;
        return nullptr;
    }
    header->size = size;
    return header + 1;
}

void BudgetFree(cmsContext context, void* block)
{
    if (block == nullptr)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    BudgetOf(context).left += header->size;
    std::free(header);
}

void* BudgetRealloc(cmsContext context, void* block, cmsUInt32Number size)
{
    void* grown = BudgetMalloc(context, size);
    if (grown == nullptr || block == nullptr)
        return grown;
    std::memcpy(grown, block, std::min<size_t>((static_cast<BlockHeader*>(block) - 1)->size, size));
    BudgetFree(context, block);
    return grown;
}

void Quiet(cmsContext, cmsUInt32Number, const char*) {}

}  // namespace

ColourContext::ColourContext()
{
    static cmsPluginMemHandler budgetedMemory{
        {cmsPluginMagicNumber, LCMS_VERSION, cmsPluginMemHandlerSig, nullptr},
        BudgetMalloc,
        BudgetFree,
        BudgetRealloc,
        nullptr,
        nullptr,
        nullptr};
    // The budget must outlive the context, whose own block it pays for.
    auto* budget = new Budget;
    context_ = cmsCreateContext(&budgetedMemory, budget);
    if (context_ == nullptr) {
        delete budget;
        return;
    }
    cmsSetLogErrorHandlerTHR(context_, Quiet);
}

ColourContext::~ColourContext()
{
    if (context_ == nullptr)
        return;
    Budget* budget = &BudgetOf(context_);
    cmsDeleteContext(context_);
    delete budget;
}

}  // namespace korvane
