import { defineConfig } from 'vitest/config';

// The built folder (dist/) is embedded into the desktop program as it is, so the
// output is kept small and deterministic: one script, one stylesheet, the font
// and the icon, each named by its content hash.
export default defineConfig({
  base: '/',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    sourcemap: false,
    cssCodeSplit: false,
    rollupOptions: {
      output: {
        entryFileNames: 'assets/index-[hash].js',
        chunkFileNames: 'assets/[name]-[hash].js',
        assetFileNames: (asset) =>
          (asset.names ?? []).some((name) => name.startsWith('Silkscreen_400Regular'))
            ? 'assets/Silkscreen-Regular-[hash][extname]'
            : (asset.names ?? []).some((name) => name.endsWith('.css'))
              ? 'assets/index-[hash][extname]'
              : 'assets/[name]-[hash][extname]',
      },
    },
  },
  test: {
    environment: 'jsdom',
    testTimeout: 20000,
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx'],
  },
});
