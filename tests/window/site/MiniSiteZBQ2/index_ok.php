<!DOCTYPE html><html><head><meta charset="utf-8"><title>index_ok.php</title>
<style>body{font-family:sans-serif;background:#f3efe6;margin:6px}h1{font-size:15px;margin:2px 0}a{display:inline-block;margin:3px;padding:4px 8px;background:#982402;color:#fff;text-decoration:none;border-radius:3px;font-size:13px}</style></head>
<body><h1 id="page">index_ok.php</h1>
<a href="app:sepia">Sépia</a>
<a href="app:avant_apres">Avant/après</a>
<a href="app:reset">Reset</a>
<a href="app:save">Enregistrer</a>
<a href="app:stick_decal.bmp_">Sticker</a>
<a href="app:dialog_taille_en">Rim size</a>
</body></html>
