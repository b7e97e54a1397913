/*
 * Advances the cache generation, in one case emptying the cache first.
 */
#include "storage/larkdb.h"

#include "model/larkmodel.h"
#include "storage/larkdb_cache_p.h"
#include "storage/larkdb_p.h"

using namespace larkdb;

void LarkDB::markCacheChanged()
{
    ++m_cacheGen;
}

void LarkDB::invalidateCache()
{
    // With no cache, the generation still advances.
    if (m_cache)
        m_cache->clear();
    ++m_cacheGen;
}
