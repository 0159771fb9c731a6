#pragma once

#include <QLibrary>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "renderer/native/kolvane_ass.h"

namespace kolvane {

// The renderer library, loaded at run time. Each function's address is looked
// up on its first use and kept; a missing library or symbol raises
// std::invalid_argument with the loader's message (KvlContext turns that into
// "native library unavailable: ..."). Safe to use from several threads.
class KvlLibrary
{
public:
    using CreateFn = kvl_context *(*)(const char *, const char *, char *, size_t);
    using DestroyFn = void (*)(kvl_context *);
    using SetDocumentFn = int32_t (*)(kvl_context *, const char *, uint32_t);
    using SetSizesFn = void (*)(kvl_context *, uint32_t, uint32_t, uint32_t, uint32_t);
    using RenderFn = int32_t (*)(kvl_context *, int64_t, kvl_frame *);
    using FreeFn = void (*)(void *);
    using QueryFileFn = int32_t (*)(const char *, char **);
    using ListFontsFn = int32_t (*)(kvl_context *, char **);
    using FamilyCharsetFn
        = int32_t (*)(kvl_context *, const char *, intptr_t, intptr_t, uint32_t **, size_t *);
    using InvalidateDirFn = int32_t (*)(const char *, const char *);
    using VersionsFn = const char *(*)();

    // `fileName` is a path or a bare name that QLibrary searches for.
    explicit KvlLibrary(QString fileName);
    KvlLibrary(const KvlLibrary &) = delete;
    KvlLibrary &operator=(const KvlLibrary &) = delete;

    // The library beside the executable or in the installed library folder
    // if it is there, else wherever the system's library path finds
    // "kolvane_ass". Loaded once per process.
    static std::shared_ptr<KvlLibrary> standard();

    [[nodiscard]] CreateFn create() { return resolve<CreateFn>(m_create, "kvl_create"); }
    [[nodiscard]] DestroyFn destroy() { return resolve<DestroyFn>(m_destroy, "kvl_destroy"); }
    [[nodiscard]] SetDocumentFn setDocument()
    {
        return resolve<SetDocumentFn>(m_setDocument, "kvl_set_document");
    }
    [[nodiscard]] SetSizesFn setSizes() { return resolve<SetSizesFn>(m_setSizes, "kvl_set_sizes"); }
    [[nodiscard]] RenderFn render() { return resolve<RenderFn>(m_render, "kvl_render"); }
    [[nodiscard]] FreeFn free() { return resolve<FreeFn>(m_free, "kvl_free"); }
    [[nodiscard]] QueryFileFn queryFile()
    {
        return resolve<QueryFileFn>(m_queryFile, "kvl_query_file");
    }
    [[nodiscard]] ListFontsFn listFonts()
    {
        return resolve<ListFontsFn>(m_listFonts, "kvl_list_fonts");
    }
    [[nodiscard]] FamilyCharsetFn familyCharset()
    {
        return resolve<FamilyCharsetFn>(m_familyCharset, "kvl_family_charset");
    }
    [[nodiscard]] InvalidateDirFn invalidateDir()
    {
        return resolve<InvalidateDirFn>(m_invalidateDir, "kvl_invalidate_dir");
    }
    [[nodiscard]] VersionsFn versions() { return resolve<VersionsFn>(m_versions, "kvl_versions"); }

private:
    template<typename Fn> Fn resolve(std::atomic<void *> &slot, const char *name)
    {
        void *address = slot.load(std::memory_order_acquire);
        if (!address) {
            address = lookUp(name);
            slot.store(address, std::memory_order_release);
        }
        return reinterpret_cast<Fn>(address);
    }
    void *lookUp(const char *name);

    std::mutex m_mutex;
    QLibrary m_library;
    std::atomic<void *> m_create{nullptr}, m_destroy{nullptr}, m_setDocument{nullptr},
        m_setSizes{nullptr}, m_render{nullptr}, m_free{nullptr}, m_queryFile{nullptr},
        m_listFonts{nullptr}, m_familyCharset{nullptr}, m_invalidateDir{nullptr},
        m_versions{nullptr};
};

} // namespace kolvane
